#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/chopper/ChopperWeapon.h"
#include "game/core/InGameEvents.h"
#include "game/core/Logger.h"
#include "game/input/InputManager.h"

namespace game {

namespace {

using engine::TouchAction;
using engine::Vector2;
using engine::Vector3;

constexpr int PRESS_FRAMES = 2;        // a finger held still after touching down
constexpr int DRAG_FRAMES = 12;        // from the button to the block
constexpr int HOLD_FRAMES = 6;         // over the block, so the weapon feels it
constexpr int AFTER_DRAG_FRAMES = 24;  // a rejected weapon flies back in 0.3 s
constexpr int AFTER_TAP_FRAMES = 40;   // a window fades before it answers again
constexpr int MAX_DRAGS_PER_BUILD = 12;
constexpr int BUTTON_SEARCH_INTERVAL = 10;  // frames between looks for an end window's button
constexpr float WEAPON_OFFSET = 0.5f;       // from a block's centre to its face
constexpr float UNDER_MIN = 1.0f;           // a weapon this far below the centre hangs underneath
constexpr float UNDER_MAX = 5.5f;           // ... and one farther away has fallen off
constexpr float BLOCK_REACH = 8.0f;  // a block farther from the cockpit fell off with a broken neighbour
// A fight that has gone on this long is not going anywhere (levels take well under two
// minutes): the bot gives up on it as a player would, with the playing window's reload.
constexpr float GIVE_UP_SECONDS = 300.0f;

// What a press of an end window's button or the build window's start calls.
constexpr std::array<std::string_view, 3> END_WINDOW_METHODS = {
    "OnClickNormalCoinButton", "OnClickNextLevelButton", "OnClickRetryButton"};
constexpr std::string_view START_METHOD = "OnClickStartButton";
constexpr std::array<std::string_view, 1> RELOAD_METHOD = {"OnClickReloadButton"};

Vector2 ScreenCentre(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return Vector2(-1.0f);
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return Vector2((corners[0] + corners[2]) * 0.5f);
}

bool IsInside(const engine::GameObject* object, const engine::GameObject& root) {
    for (const engine::Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        if (&t->GetGameObject() == &root) return true;
    }
    return false;
}

// The finger would land on `target` there: nothing above it takes the touch.
bool Reachable(const engine::GameObject& target, const Vector2& point) {
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(engine::Screen::Width()) ||
        point.y > static_cast<float>(engine::Screen::Height()))
        return false;
    return IsInside(engine::EventSystem::Current().TopmostAt(point), target);
}

bool Calls(const engine::Button& button, std::string_view method) {
    const engine::UiCalls& calls = button.AuthoredCalls();
    return std::any_of(calls.begin(), calls.end(),
                       [method](const engine::UiCall& call) { return call.method == method; });
}

// A button a player could press now: shown in full, switched on, nothing over it.
bool Pressable(const engine::Button& button) {
    const engine::GameObject& object = button.GetGameObject();
    return button.IsActiveAndEnabled() && button.IsInteractable() && engine::GroupAlpha(object) >= 0.99f &&
           Reachable(object, ScreenCentre(object));
}

// The first button a player could press now whose press calls one of `methods`.
engine::Button* PressableCalling(std::span<const std::string_view> methods) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        const bool wanted = std::any_of(methods.begin(), methods.end(),
                                        [button](std::string_view method) { return Calls(*button, method); });
        if (wanted && Pressable(*button)) return button;
    }
    return nullptr;
}

template <class T>
T* Cached(engine::Handle<T>& handle) {
    if (!handle) handle = engine::FindObjectOfType<T>();
    return handle.Get();
}

bool Alive(const Chopper* chopper) {
    return chopper != nullptr && chopper->Cockpit() != nullptr && !chopper->Cockpit()->IsHit();
}

// Where a weapon of each kind goes: guns on the front (the enemy comes from the right),
// blades and downward guns underneath, upward guns on top.
enum class Slot { Front, Below, Above };

Slot SlotOf(AttachmentType kind) {
    switch (kind) {
        case AttachmentType::Saw:
        case AttachmentType::DownwardGun:
            return Slot::Below;
        case AttachmentType::UpwardGun:
            return Slot::Above;
        default:
            return Slot::Front;
    }
}

// The blocks in the order a slot tries them, with the way out of the block's face.
std::vector<const ChopperBodyChip*> BlocksFor(Slot slot, const Chopper& chopper, Vector3& out) {
    std::vector<const ChopperBodyChip*> blocks;
    const Vector3 cockpit = chopper.Cockpit() != nullptr ? chopper.Cockpit()->GetTransform().Position()
                                                         : chopper.GetTransform().Position();
    for (const auto& chip : chopper.BodyChips()) {
        if (chip && chip->GetGameObject().ActiveInHierarchy() && chip->CurrentHealth() > 0.0f &&
            glm::length(chip->GetTransform().Position() - cockpit) < BLOCK_REACH)
            blocks.push_back(chip.Get());
    }
    const Vector3 centre = chopper.GetTransform().Position();
    out = slot == Slot::Front ? Vector3(1, 0, 0) : slot == Slot::Below ? Vector3(0, -1, 0) : Vector3(0, 1, 0);
    const Vector3 along = slot == Slot::Front ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    // Farthest out first; of those the ones nearest the chopper's middle.
    std::stable_sort(blocks.begin(), blocks.end(), [&](const ChopperBodyChip* a, const ChopperBodyChip* b) {
        const Vector3 pa = a->GetTransform().Position() - centre, pb = b->GetTransform().Position() - centre;
        const float outA = glm::dot(pa, out), outB = glm::dot(pb, out);
        if (std::abs(outA - outB) > 0.25f) return outA > outB;
        return std::abs(glm::dot(pa, along)) < std::abs(glm::dot(pb, along));
    });
    return blocks;
}

bool Occupied(const engine::GameObject& player, const Vector3& point) {
    for (const ChopperWeapon* weapon : player.GetComponentsInChildren<ChopperWeapon>()) {
        if (!weapon->IsEditing() && glm::length(weapon->GetTransform().Position() - point) < WEAPON_OFFSET)
            return true;
    }
    return false;
}

}  // namespace

void AutoplayBot::Touch(TouchAction action, const Vector2& position) {
    _input.QueueScriptedTouch(action, position);
}

void AutoplayBot::Wait(int frames) {
    for (int i = 0; i < frames; ++i)
        _gesture.push_back({});
}

void AutoplayBot::Tap(const Vector2& position) {
    _gesture.push_back({TouchAction::Down, position});
    Wait(PRESS_FRAMES);
    _gesture.push_back({TouchAction::Up, position});
    Wait(AFTER_TAP_FRAMES);
    ++_taps;
}

void AutoplayBot::OnUpdate() {
    if (!_gesture.empty()) {
        const Step step = _gesture.front();
        _gesture.pop_front();
        if (step.action) Touch(*step.action, step.position);
        return;
    }
    if (Steer() || Build()) return;
    TapThrough();
}

EnemyCore* AutoplayBot::LiveEnemy() {
    if (_enemy && Alive(_enemy->Chopper())) return _enemy.Get();
    _enemy.Reset();
    const CharacterCore* player = _player.Get();
    float nearest = 0.0f;
    for (EnemyCore* enemy : engine::FindObjectsOfType<EnemyCore>()) {
        if (!Alive(enemy->Chopper())) continue;
        const float distance =
            player != nullptr
                ? glm::length(enemy->GetTransform().Position() - player->GetTransform().Position())
                : 0.0f;
        if (!_enemy || distance < nearest) {
            _enemy = enemy;
            nearest = distance;
        }
    }
    return _enemy.Get();
}

bool AutoplayBot::Steer() {
    CharacterCore* player = Cached(_player);
    EnemyCore* enemy =
        player != nullptr && player->AllowUserInput() && !player->IsDead() ? LiveEnemy() : nullptr;
    const InputManager* manager = InputManager::Instance();
    const auto* body =
        player != nullptr ? player->GetGameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (enemy == nullptr || manager == nullptr || body == nullptr) {
        if (_steering) Touch(TouchAction::Up, _steerBase);
        _steering = false;
        return false;
    }
    if (!_steering) {
        // Where nothing of the playing window takes the touch, or it would not steer.
        _steerBase = {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
        if (engine::EventSystem::Current().TopmostAt(_steerBase) != nullptr) _steerBase.y *= 0.6f;
        Touch(TouchAction::Down, _steerBase);
        _steering = true;
        _steerStart = engine::Time::GameTime();
        return true;
    }
    const float elapsed = engine::Time::GameTime() - _steerStart;
    if (elapsed > GIVE_UP_SECONDS && GiveUp()) return true;
    const Vector2 drag = ChaseDrag(_chase, elapsed, player->GetTransform().Position(), body->Velocity(),
                                   enemy->GetTransform().Position(), Underneath(*player));
    Touch(TouchAction::Move, _steerBase + drag * manager->DragMaxDistance());
    return true;
}

bool AutoplayBot::GiveUp() {
    engine::Button* reload = PressableCalling(RELOAD_METHOD);
    if (reload == nullptr) return false;
    Touch(TouchAction::Up, _steerBase);
    _steering = false;
    Tap(ScreenCentre(reload->GetGameObject()));
    Logger::Info("Autoplay: the fight found no end in " + std::to_string(static_cast<int>(GIVE_UP_SECONDS)) +
                 " s, the level starts again");
    return true;
}

// How far under the player its lowest blade or downward gun hangs; weapons that fell off
// with their block are far away and left out.
std::optional<float> AutoplayBot::Underneath(const CharacterCore& player) {
    const Vector3 centre = player.GetTransform().Position();
    std::optional<float> lowest;
    for (const ChopperWeapon* weapon : player.GetGameObject().GetComponentsInChildren<ChopperWeapon>()) {
        if (SlotOf(weapon->AttachmentType()) != Slot::Below) continue;
        const Vector3 offset = weapon->GetTransform().Position() - centre;
        if (offset.y > -UNDER_MIN || glm::length(offset) > UNDER_MAX) continue;
        if (!lowest || offset.y < *lowest) lowest = offset.y;
    }
    return lowest;
}

bool AutoplayBot::CameraSettled() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return false;
    const Vector3 position = camera->GetTransform().Position();
    _settledFrames = glm::length(position - _cameraPosition) < 1e-3f ? _settledFrames + 1 : 0;
    _cameraPosition = position;
    return _settledFrames >= 5;
}

bool AutoplayBot::Build() {
    BuildPhaseWindow* window = Cached(_buildWindow);
    const CharacterCore* player = Cached(_player);
    if (window == nullptr || player == nullptr || player->Chopper() == nullptr) return false;
    const engine::GameObject& windowObject = window->GetGameObject();
    if (!windowObject.ActiveInHierarchy() || engine::GroupAlpha(windowObject) < 0.99f ||
        !engine::GroupsAllowInteraction(windowObject))
        return false;
    const int buildPhase = InGameEvents::RaiseCount(GameEventType::StageLoaded) +
                           InGameEvents::RaiseCount(GameEventType::PlayerReachLastStartPos);
    if (buildPhase != _buildPhase) {
        _buildPhase = buildPhase;
        _dragsThisBuild = 0;
        _slotTries = {};
        _settledFrames = 0;
    }
    // The build camera frames the chopper after a blend; blocks are aimed at once it rests.
    if (window->IsEditing() || !CameraSettled()) return true;
    if (_dragsThisBuild < MAX_DRAGS_PER_BUILD) {
        for (const AttachmentButton* button : window->Buttons()) {
            const engine::GameObject& object = button->GetGameObject();
            if (!object.ActiveInHierarchy()) continue;
            if (!Reachable(object, ScreenCentre(object))) return true;
            DragWeapon(*button, *player->Chopper());
            return true;
        }
    }
    for (engine::Button* button : windowObject.GetComponentsInChildren<engine::Button>()) {
        if (Calls(*button, START_METHOD) && Pressable(*button)) {
            Tap(ScreenCentre(button->GetGameObject()));
            return true;
        }
    }
    return true;
}

// The weapon rides HOVER_HEIGHT above the finger at the player's depth, so the finger
// goes below the block; the aim is corrected for the window's own screen-to-world step.
void AutoplayBot::DragWeapon(const AttachmentButton& button, const Chopper& chopper) {
    const engine::Camera* camera = engine::Camera::Main();
    const CharacterCore* player = _player.Get();
    if (camera == nullptr || player == nullptr) return;
    const Slot slot = SlotOf(button.Info().Type());
    Vector3 out{0.0f};
    const std::vector<const ChopperBodyChip*> blocks = BlocksFor(slot, chopper, out);
    if (blocks.empty()) return;
    ++_drags;
    ++_dragsThisBuild;
    // Each free block face in turn, the next one after a weapon flew back; a second round
    // on the blocks themselves.
    int& tries = _slotTries[static_cast<size_t>(slot)];
    Vector3 weapon{0.0f};
    for (size_t i = 0; i < 2 * blocks.size(); ++i) {
        const auto attempt = static_cast<size_t>(tries++);
        const float offset = (attempt / blocks.size()) % 2 == 0 ? WEAPON_OFFSET : 0.0f;
        weapon = blocks[attempt % blocks.size()]->GetTransform().Position() + out * offset;
        if (!Occupied(player->GetGameObject(), weapon)) break;
    }
    const Vector3 fingerWorld = weapon - Vector3(0.0f, BuildPhaseWindow::HOVER_HEIGHT, 0.0f);
    const float depth = glm::length(camera->GetTransform().Position() - player->GetTransform().Position());
    const Vector3 wanted = camera->WorldToScreenPoint(fingerWorld);
    Vector2 finger(wanted);
    for (int i = 0; i < 3; ++i) {
        const Vector3 landed = camera->ScreenToWorldPoint({finger.x, finger.y, depth});
        finger += Vector2(wanted) - Vector2(camera->WorldToScreenPoint({landed.x, landed.y, fingerWorld.z}));
    }

    const Vector2 start = ScreenCentre(button.GetGameObject());
    _gesture.push_back({TouchAction::Down, start});
    Wait(PRESS_FRAMES);
    for (int i = 1; i <= DRAG_FRAMES; ++i)
        _gesture.push_back(
            {TouchAction::Move, start + (finger - start) * (static_cast<float>(i) / DRAG_FRAMES)});
    Wait(HOLD_FRAMES);
    _gesture.push_back({TouchAction::Up, finger});
    Wait(AFTER_DRAG_FRAMES);
}

bool AutoplayBot::TapThrough() {
    if (--_framesToButtonSearch > 0) return false;
    _framesToButtonSearch = BUTTON_SEARCH_INTERVAL;
    engine::Button* button = PressableCalling(END_WINDOW_METHODS);
    if (button == nullptr) return false;
    Tap(ScreenCentre(button->GetGameObject()));
    return true;
}

}  // namespace game
