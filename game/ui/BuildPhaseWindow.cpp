/*
 * Turns game and input events into the flow of the build phase. A chopper or rebuild event fills
 * the button row; a press creates a weapon and opens a drag, Update carries it with the finger,
 * and the end of the touch leads to EndDrag, which keeps the weapon or sends it back. The _editing
 * members belong to the single drag in progress. _attachedWeapons and _canLevelStart belong to the
 * current build, and both the reset and the start button clear them. Starting also empties the
 * row, which the rebuild relies on.
 */
#include "game/ui/BuildPhaseWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"
#include "game/flow/GameManager.h"
#include "game/input/InputManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

namespace {

// The random offer casts a number drawn with this bound straight to AttachmentType, so it has to
// be kept in step with that enum.
constexpr int ATTACHMENT_KIND_COUNT = 5;

bool IsCreative() {
    return GameSetting::General()->IsCreative();
}

// Takes a handle so that scene references left unset, or already destroyed, are simply skipped.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void BuildPhaseWindow::Awake() {
    InGameEvents::Subscribe(this);
    _uiManager = GetGameObject().GetComponentInParent<UIManager>();
    _mainCam = engine::Camera::Main();
    // The level text stays blank until StageLoaded, when the save data is read.
    if (_nowLevelText) _nowLevelText->SetText("");
    SetActive(_bossBattleText, false);
    SetActive(_resetAttachmentsButton, false);
    SetActive(_dragHint, false);
    const GeneralSetting* general = GameSetting::General();
    // Without general settings the shop button stays hidden.
    SetActive(_skinShopButton, general != nullptr && general->SkinShopButtonOpensShop());
    TakeEnemyPreview();
}

// The preview camera usually lives outside the window's template, so a window without one
// set takes the scene's once the stage exists. An empty picture would be a blank card: it
// shows only with something to show.
void BuildPhaseWindow::TakeEnemyPreview() {
    if (!_enemyPreview) _enemyPreview = engine::FindObjectOfType<EnemyPreview>();
    if (_enemyPreview && _enemyPreviewRawImage) {
        _enemyPreviewRawImage->SetTexture(_enemyPreview->RenderTexture());
        // Rendering stays off until WindowWillAppear, so the preview camera does no work for a
        // hidden window.
        _enemyPreview->SetRender(false);
    }
    if (_enemyPreviewRawImage)
        _enemyPreviewRawImage->GetGameObject().SetActive(_enemyPreviewRawImage->Texture() != nullptr);
}

void BuildPhaseWindow::Start() {
    SetStartButtonLocked(true);
    // A fade of zero length hides the finger at once; only the tutorial hint brings it back.
    if (_navFingerImage) engine::UiTweens::Fade(*_navFingerImage, 0.0f, 0.0f);
}

void BuildPhaseWindow::OnDestroy() {
    InGameEvents::Dispose(this);
}

void BuildPhaseWindow::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            // Second try for a preview that did not exist yet when Awake looked for it.
            if (!_enemyPreview) TakeEnemyPreview();
            if (_nowLevelText && SaveDataManager::Instance() != nullptr) {
                // The level shown is the one being played: 0 clears give level 1. Widening before
                // the addition keeps a 32-bit count from overflowing.
                const int64_t level = int64_t{SaveDataManager::Instance()->Data().ClearCount()} + 1;
                _nowLevelText->SetText(
                    fmt::format("{0} {1}", engine::Localization::GetTerm("Generic/Level"), level));
            }
            break;
        case GameEventType::ChopperGenerated: {
            _player = engine::GameObject::FindWithTag(TagName::PLAYER);
            std::vector<AttachmentType> kinds;
            if (IsCreative()) {
                // Duplicates are fine, as each entry gets a button of its own.
                kinds = {AttachmentType::GatlingGun, AttachmentType::GatlingGun, AttachmentType::Saw};
            } else if (GameManager::IsTutorialLevel()) {
                kinds = {AttachmentType::BasicGun, AttachmentType::Saw};
            } else {
                // Three independent draws, so the same kind can be offered more than once.
                for (int i = 0; i < 3; ++i)
                    kinds.push_back(
                        static_cast<AttachmentType>(engine::Random::Range(0, ATTACHMENT_KIND_COUNT)));
            }
            MakeButtons(kinds);
            ShowDragHintWhileWeaponsLeft();
            // The layout components need a frame to place the new buttons. Freezing them at once
            // would leave the row unarranged.
            ComponentExtensions::ExecNextFrame(*this, [this] {
                FreezeButtonLayout();
                if (GameManager::IsTutorialLevel()) SetTutorialNavVisible(true);
            });
            break;
        }
        case GameEventType::PlayerReachLastStartPos:
            // The rebuild: OnClickStartButton has already emptied the row and switched its layout
            // back on, so the stolen weapons are laid out afresh.
            if (!IsCreative()) SetActive(_bossBattleText, true);
            if (_nowLevelText) _nowLevelText->GetGameObject().SetActive(false);
            MakeButtons(_stolenWeapons);
            ShowDragHintWhileWeaponsLeft();
            // Nothing to place would leave the start button locked for good.
            if (_stolenWeapons.empty()) SetStartButtonLocked(false);
            ComponentExtensions::ExecNextFrame(*this, [this] { FreezeButtonLayout(); });
            break;
        default:
            break;
    }
}

// Touches that end without a drag arrive here too; EndDrag copes with having no weapon.
void BuildPhaseWindow::OnTriggerEvent(InputEventType eventType) {
    if (eventType == InputEventType::EndTouch) EndDrag();
}

void BuildPhaseWindow::Update() {
    if (!_editingAttachmentObj) return;
    const InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    // Cancellation is polled from the input state, so the drag ends even if no EndTouch event is
    // raised for it.
    if (input->TouchPhase() == SATouchPhase::Canceled) {
        EndDrag();
        return;
    }
    const Vector3 finger = ScreenToWorld(input->CurrentTouchPos());
    const float depth = _player ? _player->GetTransform().Position().z : 0.0f;
    // Depth comes from the chopper, not the finger, so the weapon moves in the chopper's own
    // plane. A finger at (2, 3) with the chopper at z = 5 puts the weapon at (2, 4, 5).
    _editingAttachmentObj->SetPosition({finger.x, finger.y + HOVER_HEIGHT, depth});
}

// Adds to the row without clearing it, one button per entry and in the order given.
void BuildPhaseWindow::MakeButtons(const std::vector<AttachmentType>& kinds) {
    if (!_attachmentButtonTemplate || !_attachmentButtonsParent) return;
    for (const AttachmentType kind : kinds) {
        engine::GameObject* copy =
            engine::Instantiate(*_attachmentButtonTemplate, _attachmentButtonsParent.Get());
        copy->GetTransform().SetLocalPosition(Vector3(0.0f));
        copy->GetTransform().SetLocalRotation(engine::QUATERNION_IDENTITY);
        auto* button = copy->GetComponent<AttachmentButton>();
        if (button == nullptr) continue;
        button->SetInfo(GameSetting::Attachment()->GetInfo(kind));
        // The listener holds a plain pointer to this window, so the window must outlive its
        // buttons.
        button->OnPointerDownEvent().AddListener(
            [this](AttachmentButton& pressed) { OnAttachmentButtonPressed(pressed); });
    }
}

// Lasts until OnClickStartButton switches both components on again for the next row.
void BuildPhaseWindow::FreezeButtonLayout() {
    if (_buttonsParentContentSizeFitter) _buttonsParentContentSizeFitter->SetEnabled(false);
    if (_buttonsParentLayoutGroup) _buttonsParentLayoutGroup->SetEnabled(false);
}

std::vector<AttachmentButton*> BuildPhaseWindow::Buttons() const {
    std::vector<AttachmentButton*> buttons;
    if (!_attachmentButtonsParent) return buttons;
    for (const engine::Transform* child : _attachmentButtonsParent->Children()) {
        // Destroyed buttons can still be children for a while; counting them would inflate
        // WeaponsLeftToPlace.
        if (child->GetGameObject().IsDestroyPending()) continue;
        if (auto* button = child->GetGameObject().GetComponent<AttachmentButton>()) buttons.push_back(button);
    }
    return buttons;
}

void BuildPhaseWindow::OnAttachmentButtonPressed(AttachmentButton& button) {
    // One drag at a time, and none before there is a chopper to carry the weapon.
    if (_isEditing || !_player) return;
    const AttachmentInfo& info = button.Info();
    // Checked before any state changes, so a kind without a template leaves its button visible and
    // the window idle.
    if (info.Template() == nullptr) return;
    _isEditing = true;
    _editingAttachmentButton = &button;
    button.GetGameObject().SetActive(false);

    engine::Transform& player = _player->GetTransform();
    engine::GameObject* weapon = engine::Instantiate(*info.Template());
    // The weapon is the chopper's child from the start of the drag, so EndDrag has no parenting
    // left to do when it is placed.
    weapon->GetTransform().SetParent(&player, true);
    _editingAttachmentObj = &weapon->GetTransform();
    // The component is held by its engine base class so that a handle can track it; EditingWeapon
    // casts back. Without an IChopperWeapon this stays null and EndDrag sends the weapon back.
    _editingAttachment = dynamic_cast<engine::Component*>(weapon->GetComponent<IChopperWeapon>());
    // The return point is where the finger is one frame after the press, once the input
    // has caught up; a weapon let go before that (a quick tap) goes back to where it is.
    _returnPointKnown = false;
    // Remembers which weapon this press made, so the delayed callback does nothing if that drag
    // has ended or another has begun.
    const engine::Handle<engine::Transform> dragged = _editingAttachmentObj;
    ComponentExtensions::ExecNextFrame(*this, [this, dragged] {
        if (_editingAttachmentObj.Get() != dragged.Get() || InputManager::Instance() == nullptr) return;
        Vector3 point = ScreenToWorld(InputManager::Instance()->CurrentTouchPos());
        // Flattened to the chopper's plane as in Update, but without HOVER_HEIGHT: the weapon
        // returns to the finger's own point.
        point.z = _player ? _player->GetTransform().Position().z : point.z;
        _editingAttachmentButtonWorldPos = point;
        _returnPointKnown = true;
    });
    if (IChopperWeapon* editing = EditingWeapon()) editing->SetEditing(true, &player);
    engine::Haptics::MediumImpact();
}

// Settles the drag in one of two ways, then clears the shared drag state. Calling it with no drag
// in progress is harmless.
void BuildPhaseWindow::EndDrag() {
    if (!_editingAttachmentObj) {
        // The weapon vanished under the drag (a scene change): only the button comes back.
        if (_editingAttachmentButton) _editingAttachmentButton->GetGameObject().SetActive(true);
        _editingAttachmentButton.Reset();
        _isEditing = false;
        return;
    }
    engine::Transform* player = _player ? &_player->GetTransform() : nullptr;
    IChopperWeapon* weapon = EditingWeapon();
    engine::GameObject& weaponObject = _editingAttachmentObj->GetGameObject();
    // A copy of the handle, because the return tween finishes after the members below are reset
    // and perhaps reused by another drag.
    const engine::Handle<engine::GameObject> button =
        _editingAttachmentButton ? &_editingAttachmentButton->GetGameObject() : nullptr;

    // The weapon judges its placement while it is still in editing mode. A weapon object without
    // the interface counts as misplaced.
    if (weapon != nullptr && weapon->IsValidPlacement()) {
        weapon->SetEditing(false, player);
        weapon->StartPreviewAction();
        SetActive(button, false);
        // Must come before ShowDragHintWhileWeaponsLeft, which counts this list.
        _attachedWeapons.emplace_back(&weaponObject);
        if (_weaponAttachEffect) {
            engine::GameObject* burst = engine::Instantiate(
                *_weaponAttachEffect, weaponObject.GetTransform().Position(), engine::QUATERNION_IDENTITY);
            // The burst is not tied to the weapon, so it gets its own timed removal.
            engine::Destroy(burst, ATTACH_EFFECT_SECONDS);
        }
        if (!IsCreative()) SetActive(_resetAttachmentsButton, true);
        // Only the first weapon of a build passes here; later ones find the button already
        // unlocked and the tutorial finger gone.
        if (!_canLevelStart) {
            _canLevelStart = true;
            SetStartButtonLocked(false);
            if (GameManager::IsTutorialLevel()) SetTutorialNavVisible(false);
        }
        ShowDragHintWhileWeaponsLeft();
    } else {
        if (weapon != nullptr) weapon->SetEditing(false, player);
        const engine::Handle<engine::GameObject> returning(&weaponObject);
        const Vector3 back =
            _returnPointKnown ? _editingAttachmentButtonWorldPos : weaponObject.GetTransform().Position();
        // The dragged weapon is only a temporary copy: it is destroyed on arrival, and a new press
        // makes another. Its button comes back at that moment, not when the flight starts.
        Tweens::Move(weaponObject.GetTransform(), back, RETURN_SECONDS)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([returning, button] {
                if (returning) engine::Destroy(returning.Get());
                SetActive(button, true);
            });
    }
    // Cleared for both outcomes. A returning weapon flies on by the tween's own handles, so
    // another button can be pressed during its flight.
    _editingAttachmentButton.Reset();
    _editingAttachmentButtonWorldPos = Vector3(0.0f);
    _returnPointKnown = false;
    _editingAttachment.Reset();
    _editingAttachmentObj.Reset();
    _isEditing = false;
}

// Null when no drag is on, when the weapon was destroyed, or when it has no IChopperWeapon.
IChopperWeapon* BuildPhaseWindow::EditingWeapon() const {
    return dynamic_cast<IChopperWeapon*>(_editingAttachment.Get());
}

// The button's enabled state and its animation change together, so callers should not set either
// directly.
void BuildPhaseWindow::SetStartButtonLocked(bool locked) {
    if (!_startButton) return;
    _startButton->SetButtonEnabled(!locked);
    if (locked) {
        _startButton->StopAnimation();
    } else {
        _startButton->StartAnimation();
    }
}

// Undoes the whole build: weapons destroyed, every button shown, start locked. With three offered
// and two placed, all three count as left again.
void BuildPhaseWindow::OnClickResetAttachmentsButton() {
    for (const auto& weapon : _attachedWeapons) {
        // A weapon destroyed by something else leaves an empty handle behind.
        if (weapon) engine::Destroy(weapon.Get());
    }
    _attachedWeapons.clear();
    if (_attachmentButtonsParent) {
        for (engine::Transform* child : _attachmentButtonsParent->Children())
            child->GetGameObject().SetActive(true);
    }
    SetActive(_resetAttachmentsButton, false);
    SetStartButtonLocked(true);
    _canLevelStart = false;
    // Last, because the count depends on the list cleared and the buttons shown above.
    ShowDragHintWhileWeaponsLeft();
}

void BuildPhaseWindow::OnClickStartButton() {
    // Forgets the weapons without destroying them: they stay on the chopper, and a reset during
    // the rebuild removes only what was placed there.
    _attachedWeapons.clear();
    if (_attachmentButtonsParent) {
        // Iterates over a copy, so destroying buttons cannot disturb the loop.
        const std::vector<engine::Transform*> children = _attachmentButtonsParent->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            engine::Destroy(&(*child)->GetGameObject());
    }
    // Undoes FreezeButtonLayout; otherwise the rebuild's new buttons would not be arranged.
    if (_buttonsParentContentSizeFitter) _buttonsParentContentSizeFitter->SetEnabled(true);
    if (_buttonsParentLayoutGroup) _buttonsParentLayoutGroup->SetEnabled(true);
    SetActive(_resetAttachmentsButton, false);
    SetActive(_dragHint, false);
    SetStartButtonLocked(true);
    _canLevelStart = false;
    // Raised last, so listeners find the window already cleared for the next build.
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
}

void BuildPhaseWindow::OnClickSettingButton() {
    if (_uiManager) _uiManager->SetWindowVisible(WindowType::Setting, true, SETTING_FADE, 0.0f);
}

void BuildPhaseWindow::OnClickSkinShopButton() {
    const GeneralSetting* general = GameSetting::General();
    // Asked again on the click, as Awake settled the button's visibility only once.
    if (general == nullptr || !general->SkinShopButtonOpensShop() || !_uiManager) return;
    _uiManager->SetWindowVisible(WindowType::SkinShop, true, SKIN_SHOP_FADE, 0.0f);
}

// The list is read when PlayerReachLastStartPos arrives, so a type must be added before that to
// get a button.
void BuildPhaseWindow::AddStolenWeapon(AttachmentType type) {
    _stolenWeapons.push_back(type);
}

void BuildPhaseWindow::WindowWillAppear() {
    if (_enemyPreview) _enemyPreview->SetRender(true);
}

// Rendering stops only after the window is gone, so the picture stays live while it disappears.
void BuildPhaseWindow::WindowDidDisappear() {
    if (_enemyPreview) _enemyPreview->SetRender(false);
}

// Hidden buttons count as offered and destroyed weapons do not count as placed: three buttons with
// one live weapon give 2. A weapon still being dragged counts as left, and the result never drops
// below 0.
int BuildPhaseWindow::WeaponsLeftToPlace() const {
    const auto offered = static_cast<int>(Buttons().size());
    const auto placed = static_cast<int>(std::count_if(_attachedWeapons.begin(), _attachedWeapons.end(),
                                                       [](const auto& weapon) { return bool(weapon); }));
    return std::max(offered - placed, 0);
}

// The caption asks for a drag only while there is something left to drag.
void BuildPhaseWindow::ShowDragHintWhileWeaponsLeft() {
    SetActive(_dragHint, WeaponsLeftToPlace() > 0);
}

bool BuildPhaseWindow::IsTutorialNavRunning() const {
    const engine::Tween* sequence = _tutorialNavSeq.Get();
    return sequence != nullptr && sequence->IsPlaying();
}

void BuildPhaseWindow::SetTutorialNavVisible(bool isVisible) {
    if (!isVisible || IsCreative()) {
        // Rewinding, unlike killing, puts the finger back to its starting values, where it is
        // transparent.
        if (engine::Tween* sequence = _tutorialNavSeq.Get()) sequence->Rewind();
        return;
    }
    if (!_navFingerRect || !_navFingerImage || !_player) return;
    // An earlier loop would otherwise go on driving the same finger.
    _tutorialNavSeq.Kill();
    engine::RectTransform& finger = *_navFingerRect;
    // Set before the tweens are built, since they run from the current values: alpha 0 to 1 and
    // scale 1.3 to 1.
    _navFingerImage->SetAlpha(0.0f);
    finger.GetTransform().SetLocalScale(Vector3(FINGER_START_SCALE));
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr) return;
    const engine::Vector2 target =
        GetCanvasLocalPosFromWorldPos(*canvas, finger, _player->GetTransform().Position());

    // One round takes 0.3 + 0.5 + 0.8 + 0.5 + 0.3 + 0.5 = 2.9 seconds; the joined scale runs
    // alongside the first fade. It repeats until SetTutorialNavVisible(false).
    engine::Sequence& hint = Tweens::NewSequence();
    hint.Append(engine::UiTweens::Fade(*_navFingerImage, 1.0f, 0.3f))
        .Join(Tweens::Scale(finger.GetTransform(), 1.0f, 0.3f))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMove(finger.GetTransform(), {target.x, target.y, 0.0f}, 0.8f)
                    .SetEase(engine::Ease::Linear))
        .AppendInterval(0.5f)
        .Append(engine::UiTweens::Fade(*_navFingerImage, 0.0f, 0.3f))
        .AppendInterval(0.5f);
    hint.SetTarget(this).SetLoops(-1);
    _tutorialNavSeq = hint;
}

engine::Vector2 BuildPhaseWindow::GetCanvasLocalPosFromWorldPos(const engine::Canvas& canvas,
                                                                const engine::RectTransform& ui,
                                                                const Vector3& worldObjectPos) const {
    (void)canvas;  // screen-space canvases have no world camera: their world is the screen
    const engine::Camera* camera = _mainCam ? _mainCam.Get() : engine::Camera::Main();
    const engine::RectTransform* parent = ui.ParentRectTransform();
    // Falls back to the parent's local origin when there is nothing to project with.
    if (camera == nullptr || parent == nullptr) return engine::Vector2(0.0f);
    const Vector3 screen = camera->WorldToScreenPoint(worldObjectPos);
    engine::Vector2 local(0.0f);
    // Goes by way of the screen: world point to pixels through the main camera, then pixels to the
    // parent rectangle.
    engine::ScreenPointToLocalPoint(*parent, {screen.x, screen.y}, nullptr, local);
    return local;
}

Vector3 BuildPhaseWindow::ScreenToWorld(const Vector3& screen) const {
    const engine::Camera* camera = _mainCam ? _mainCam.Get() : engine::Camera::Main();
    if (camera == nullptr || !_player) return screen;
    // The chopper's straight-line distance from the camera serves as the depth: a camera at (0, 6,
    // -8) and a chopper at the origin give 10. Without either one the screen point is returned
    // unchanged.
    const float depth = glm::length(camera->GetTransform().Position() - _player->GetTransform().Position());
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

}  // namespace game
