/*
 * Builds the player's chopper in Start, then answers game events with weapon, invincibility, input
 * and tween changes on it. PhaseStarted opens the fight, and PhaseEnded or LastPhaseEnded closes
 * it and begins a flight whose end raises the next event. _allowUserInput is the shared switch:
 * the events set and clear it, and Update hands it to CharacterMovement each frame. The fight and
 * flight handlers use _chopper, so they rely on Start having run.
 */
#include "game/characters/CharacterCore.h"

#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/InGameEvents.h"
#include "game/core/SceneObjectExtensions.h"
#include "game/core/TagName.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace game {

namespace {

constexpr const char* ALLOW_INPUT_CALL = "AllowUserInput";

// Throws on an empty list or an unset entry, so GenerateChopper can index the list and dereference
// what it finds.
void RequireTemplates(const std::vector<engine::Handle<engine::TemplateAsset>>& list, const char* field) {
    if (list.empty()) throw engine::ContentError(std::string(field) + ": needs at least one template");
    for (const auto& entry : list) {
        if (!entry) throw engine::ContentError(std::string(field) + ": every entry must name a template");
    }
}

}  // namespace

void CharacterCore::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_cuttingMatPlane", _cuttingMatPlane);
    Field(v, "_chopperBodies", _chopperBodies);
    Field(v, "_chopperBodiesCreative", _chopperBodiesCreative);
}

void CharacterCore::OnValidate() {
    RequireTemplates(_chopperBodies, "_chopperBodies");
    RequireTemplates(_chopperBodiesCreative, "_chopperBodiesCreative");
}

void CharacterCore::Awake() {
    InGameEvents::Subscribe(this);
    _movement.Reset(GetGameObject().GetComponent<CharacterMovement>());
    _effectRenderer.Reset(GetGameObject().GetComponent<CharacterEffectRenderer>());
}

void CharacterCore::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterCore::Start() {
    GenerateChopper();
}

void CharacterCore::Update() {
    // Both conditions must hold: input allowed by the phase, and the level started. Written anew
    // every frame, so a change of either reaches the movement without an event.
    if (_movement) _movement->SetEnableMovement(_allowUserInput && GameManager::LevelStarted());
}

const std::vector<engine::Handle<engine::TemplateAsset>>& CharacterCore::ChopperBodies() const {
    return GameSetting::General()->IsCreative() ? _chopperBodiesCreative : _chopperBodies;
}

void CharacterCore::GenerateChopper() {
    const auto& bodies = ChopperBodies();
    // The tutorial gets the first body, other levels a random one; at() below throws if the index
    // ever fell outside the list.
    const int index =
        GameManager::IsTutorialLevel() ? 0 : engine::Random::Range(0, static_cast<int>(bodies.size()));
    const engine::GameObject& source = bodies.at(static_cast<size_t>(index))->Root();
    engine::GameObject* instance =
        engine::Instantiate(source, engine::VECTOR3_ZERO, engine::QUATERNION_IDENTITY, &GetTransform());
    instance->GetTransform().SetLocalPosition(engine::VECTOR3_ZERO);
    _chopper.Reset(instance->GetComponentInChildren<game::Chopper>());

    _chopper->SetOwner(ChopperOwner::Player);
    // Scenes without the launch scene's save data (the sandbox) show the first skins.
    SaveDataManager* save = SaveDataManager::Instance();
    _chopper->SetCharSkin(save != nullptr ? save->Data().CurrentCharSkinIndex() : 0);
    _chopper->SetBodySkin(save != nullptr ? save->Data().CurrentBodySkinIndex() : 0);
    _chopper->SetCockpitSkin(save != nullptr ? save->Data().CurrentCockpitSkinIndex() : 0);
    // Raised only once the skins are on, because CharacterAnimation answers CharSkinLoaded by
    // taking the animator from its children. ChopperGenerated comes last, so its listeners find an
    // owned and skinned chopper.
    InGameEvents::Trigger(GameEventType::CharSkinLoaded);
    InGameEvents::Trigger(GameEventType::ChopperGenerated);
}

void CharacterCore::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            if (engine::GameObject* start =
                    engine::GameObject::FindWithTag(TagName::PLAYER_PHASE_START_POS)) {
                // Keeps the transform, not its position: the point is moved between phases and
                // MoveToNextStartPos reads it afresh.
                _phaseStartPos.Reset(&start->GetTransform());
                GetTransform().SetPosition(start->GetTransform().Position());
            }
            break;
        case GameEventType::LevelStartButtonPressed:
        case GameEventType::BossBattleButtonPressed:
            OnBuildCompleted();
            break;
        case GameEventType::PlayerReachLastStartPos:
            OnRebuildBegan();
            break;
        case GameEventType::PhaseStarted:
            _chopper->StartAllWeaponAction();
            _chopper->Cockpit()->SetInvincible(false);
            // Scheduled under a name so that the end of the phase or the player's death can cancel
            // it.
            Invoke(
                ALLOW_INPUT_CALL, [this] { _allowUserInput = true; }, ALLOW_INPUT_DELAY);
            break;
        case GameEventType::PhaseEnded:
            MoveToNextStartPos(false);
            break;
        case GameEventType::LastPhaseEnded:
            MoveToNextStartPos(true);
            break;
        case GameEventType::PlayerDeath:
            if (_isDead) break;
            // Death 0.3 s into a phase leaves this call due 0.4 s later; uncancelled, it would set
            // _allowUserInput again for a dead player.
            CancelInvoke(ALLOW_INPUT_CALL);
            _allowUserInput = false;
            _isDead = true;
            break;
        case GameEventType::SkinChanged:
            if (SaveDataManager* save = SaveDataManager::Instance())
                _chopper->SetCharSkin(save->Data().CurrentCharSkinIndex());
            InGameEvents::Trigger(GameEventType::CharSkinLoaded);
            break;
        default:
            break;
    }
}

// The mat slides away to the left; each copy stays in the scene, hidden.
void CharacterCore::OnBuildCompleted() {
    _chopper->ActivateBodies();
    if (!_cuttingMatPlane) return;
    // Copied before the mat is hidden: nothing here switches the copy on, whereas OnRebuildBegan
    // clones the mat this method left hidden and has to.
    engine::GameObject& copy = SceneObjectExtensions::Clone(*_cuttingMatPlane);
    _cuttingMatPlane->SetActive(false);
    // Detached from its parent, so that whatever the parent does during the slide cannot drag the
    // copy along.
    copy.GetTransform().SetParent(nullptr, true);
    const engine::Vector3 end =
        copy.GetTransform().Position() - engine::Vector3{MAT_SLIDE_DISTANCE, 0.0f, 0.0f};
    engine::Tweens::Move(copy.GetTransform(), end, MAT_SLIDE_SECONDS)
        .SetEase(engine::Ease::Linear)
        .OnComplete([handle = engine::Handle<engine::GameObject>(&copy)] {
            // The copy may be gone before the tween ends, so the callback holds a handle and tests
            // it instead of keeping the reference.
            if (handle) handle->SetActive(false);
        });
}

// The mat slides back in from the left, then the real one takes its place.
void CharacterCore::OnRebuildBegan() {
    _chopper->InactivateBodies();
    _chopper->StopAllWeaponAction();
    _chopper->StartAllWeaponPreviewAction();
    if (!_cuttingMatPlane) return;
    engine::GameObject& copy = SceneObjectExtensions::Clone(*_cuttingMatPlane);
    engine::Transform& transform = copy.GetTransform();
    const engine::Vector3 home = transform.LocalPosition();
    transform.SetLocalPosition(home - engine::Vector3{MAT_SLIDE_DISTANCE, 0.0f, 0.0f});
    copy.SetActive(true);
    // The copy starts 40 units to the left and the tween takes its local x to 0 while y and z
    // stay: a mat at local x 0 travels from -40 to 0.
    engine::Tweens::LocalMove(transform, {0.0f, home.y, home.z}, MAT_SLIDE_SECONDS)
        .SetEase(engine::Ease::Linear)
        .OnComplete([handle = engine::Handle<engine::GameObject>(&copy), mat = _cuttingMatPlane] {
            if (handle) handle->SetActive(false);
            if (mat) mat->SetActive(true);
        });
}

// The start point has already been moved to the next segment or the finish. The tilt's
// two legs last exactly as long as the move.
void CharacterCore::MoveToNextStartPos(bool isLevelCleared) {
    CancelInvoke(ALLOW_INPUT_CALL);  // a phase won in under ALLOW_INPUT_DELAY must not steer the flight
    _allowUserInput = false;
    _chopper->Cockpit()->SetInvincible(true);
    _chopper->StopAllWeaponAction();

    // Read once, when the event arrives. With no start point the target is the character's own
    // place: it stays put, but the callbacks still run and raise the next event.
    const engine::Vector3 target = _phaseStartPos ? _phaseStartPos->Position() : GetTransform().Position();
    engine::Tweens::Move(GetTransform(), target, FLY_SECONDS)
        .SetDelay(FLY_DELAY)
        .SetEase(engine::Ease::InOutSine)
        .OnStart([this] {
            if (_effectRenderer) _effectRenderer->SetWindyEffectEnabled(true);
        })
        .OnComplete([this, isLevelCleared] {
            if (_effectRenderer) _effectRenderer->SetWindyEffectEnabled(false);
            if (!isLevelCleared) {
                InGameEvents::Trigger(GameEventType::PlayerReachStartPos);
                return;
            }
            if (_effectRenderer) _effectRenderer->PlayFallingConfettiEffect();
            // A kinematic body is not moved by forces, so physics no longer pushes the character
            // away from the finish.
            if (auto* rb = GetGameObject().GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(true);
            InGameEvents::Trigger(GameEventType::PlayerReachLevelFinishPos);
        });

    engine::Transform& chopper = _chopper->GetTransform();
    // Each leg lasts 0.75 s: a chopper at Z 0 turns to -30, and Yoyo plays the turn backwards to
    // 0. The delay matches the flight's, so both begin together.
    engine::Tweens::Rotate(chopper, chopper.EulerAnglesWorld() + engine::Vector3{0.0f, 0.0f, TILT_DEGREES},
                           FLY_SECONDS / 2.0f)
        .SetDelay(FLY_DELAY)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace game
