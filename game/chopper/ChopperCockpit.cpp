/*
 * Makes the cockpit the chopper's fatal point: one hostile hit is a death for its side.
 * OnTriggerEnter checks the hit, logs it, starts OnHit and announces the death; OnHit tells the
 * enemy's pilot, stops the propeller, throws the ragdoll and slows time for a while. OnDisable
 * restores normal speed if that is cut short. Apart from hits, the code builds the pilot's skin,
 * spins the propeller and keeps a line drawn to it.
 */
#include "game/chopper/ChopperCockpit.h"

#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/chopper/CombatLog.h"
#include "game/chopper/DamageArea.h"
#include "game/chopper/IChopperPilot.h"
#include "game/chopper/RagdollActivator.h"
#include "game/core/InGameEvents.h"
#include "game/core/LayerNo.h"

namespace game {

namespace {

constexpr engine::Vector3 RAGDOLL_FORCE{0.0f, 4.0f, 0.0f};

void TellPilot(const engine::GameObject& from) {
    if (IChopperPilot* pilot = from.GetComponentInParent<IChopperPilot>()) pilot->OnPilotKilled();
}

}  // namespace

void ChopperCockpit::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_collider", _collider);
    Field(v, "_rb", _rb);
    Field(v, "_propeller", _propeller);
    Field(v, "_lineRenderer", _lineRenderer);
    Field(v, "_charSkins", _charSkins);
    Field(v, "_charSkinTemplates", _charSkinTemplates);
    Field(v, "_localGravity", _localGravity);
    Field(v, "_hitBalloon", _hitBalloon);
    Field(v, "_hitEffect", _hitEffect);
    Field(v, "Owner", _owner);
}

void ChopperCockpit::OnValidate() {
    if (_charSkinTemplates.empty() || !_charSkins) return;
    // Templates and places are matched by index, so their counts must agree: 3 templates over 4
    // places throws. An empty list is allowed and skips the check.
    const int places = _charSkins->GetTransform().ChildCount();
    if (static_cast<int>(_charSkinTemplates.size()) != places)
        throw engine::ContentError("_charSkinTemplates: " + std::to_string(_charSkinTemplates.size()) +
                                   " entries for " + std::to_string(places) + " places under _charSkins");
}

void ChopperCockpit::BuildCharSkin(int index) {
    if (!_charSkins || index < 0 || index >= static_cast<int>(_charSkinTemplates.size())) return;
    const engine::Handle<engine::TemplateAsset>& pilot = _charSkinTemplates[static_cast<size_t>(index)];
    engine::Transform& places = _charSkins->GetTransform();
    // A place that already has a child keeps it, so asking for the same skin twice does not stack
    // two pilots.
    if (!pilot || index >= places.ChildCount() || places.GetChild(index)->ChildCount() > 0) return;
    engine::Instantiate(pilot->Root(), places.GetChild(index));
}

void ChopperCockpit::Awake() {
    InGameEvents::Subscribe(this);
    // Update writes world positions into the line, so it must not take them as local ones.
    if (_lineRenderer) _lineRenderer->SetUseWorldSpace(true);
    if (_hitBalloon) _hitBalloon->SetEnabled(false);
}

// The hit routine stops with the cockpit; the slow motion must not outlive it.
void ChopperCockpit::OnDisable() {
    // Without a running slow motion the time scale is left alone, as something else may have set
    // it.
    if (!_slowMotionRunning) return;
    _slowMotionRunning = false;
    engine::Time::SetTimeScale(1.0f);
}

void ChopperCockpit::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ChopperCockpit::Update() {
    if (!_lineRenderer || !_propeller) return;
    _lineRenderer->SetPosition(0, GetTransform().Position());
    _lineRenderer->SetPosition(1, _propeller->Position());
}

void ChopperCockpit::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    // _isHit, set in OnHit, turns away hits after the first, so one death is not announced again.
    if (object.Layer() != LayerNo::DAMAGE_AREA || _isHit || _isInvincible) return;
    const DamageArea* area = object.GetComponent<DamageArea>();
    if (area == nullptr || !IsHostile(area->Attacker(), _owner)) return;
    const GameEventType death =
        _owner == ChopperOwner::Player ? GameEventType::PlayerDeath : GameEventType::EnemyDeath;
    CombatLog::RecordKill(area->WeaponName());
    StartCoroutine(OnHit());
    InGameEvents::Trigger(death);
}

engine::Routine ChopperCockpit::OnHit() {
    if (_owner == ChopperOwner::Enemy) TellPilot(GetGameObject());
    _isHit = true;
    if (_collider) _collider->SetEnabled(false);
    if (_localGravity) _localGravity->SetUseGravity(true);
    SetPropellerRotation(false);
    engine::Haptics::HeavyImpact();
    if (_hitEffect) _hitEffect->Play();

    if (_charSkins) {
        if (auto* ragdoll = _charSkins->GetComponentInChildren<RagdollActivator>())
            ragdoll->Activate(RAGDOLL_FORCE);
    }
    if (_hitBalloon) {
        _hitBalloon->SetEnabled(true);
        // Each swell to 1.1 and each return takes 0.3 s, without end. The fade waits 2 s and lasts
        // 1 s, so the balloon is gone after 3 s of tween time.
        engine::Tweens::Scale(_hitBalloon->GetTransform(), engine::VECTOR3_ONE * 1.1f, 0.3f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::UiTweens::Fade(*_hitBalloon, 0.0f, 1.0f).SetDelay(2.0f).SetEase(engine::Ease::Linear);
    }

    engine::Time::SetTimeScale(SLOW_MOTION_SCALE);
    _slowMotionRunning = true;
    co_await engine::Wait(SLOW_MOTION_SECONDS);
    _slowMotionRunning = false;
    engine::Time::SetTimeScale(1.0f);
}

void ChopperCockpit::SetPropellerRotation(bool shouldRotate) {
    if (!shouldRotate) {
        _propelleRotateTween.Kill();
        _propelleRotateTween.Reset();
        return;
    }
    if (!_propeller) return;
    const engine::Vector3 euler = _propeller->LocalEulerAngles();
    // A turn of -360 degrees in 0.5 s makes two turns a second. From y = 30 it ends at -330, the
    // same pose, so each restart shows no jump; FastBeyond360 keeps the full turn from being
    // shortened to nothing. The random delay keeps propellers from starting in step.
    _propelleRotateTween =
        engine::Tweens::LocalRotate(*_propeller, euler + engine::Vector3{0.0f, -360.0f, 0.0f}, 0.5f,
                                    engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetDelay(engine::Random::Range(0.0f, 0.3f));
}

void ChopperCockpit::SetKinematic(bool isKinematic) {
    if (_rb) _rb->SetIsKinematic(isKinematic);
}

}  // namespace game
