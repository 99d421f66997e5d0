#pragma once
// The pilot's seat and the chopper's only vital spot: the first hostile damage area that
// touches an unprotected cockpit kills its pilot, throws the ragdoll up and slows the game
// down for a moment.
//
// A pilot skin is built the first time the chopper wears it: a place under `_charSkins`
// with an entry in `_charSkinTemplates` (same order; null for a place authored with its
// pilot) gets its pilot then, so a chopper does not copy the five pilots it never shows.

#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/chopper/ChopperOwner.h"
#include "game/chopper/LocalGravity.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class ChopperCockpit final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(ChopperCockpit)
    static constexpr float SLOW_MOTION_SCALE = 0.3f;
    static constexpr float SLOW_MOTION_SECONDS = 0.5f;  // scaled time

    void VisitFields(engine::FieldVisitor& v) override;
    void OnValidate() override;  // one template entry for each place under `_charSkins`
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerEvent(GameEventType eventType) override { (void)eventType; }

    ChopperOwner Owner() const { return _owner; }
    void SetOwner(ChopperOwner owner) { _owner = owner; }
    bool IsHit() const { return _isHit; }
    bool IsInvincible() const { return _isInvincible; }
    void SetInvincible(bool isInvincible) { _isInvincible = isInvincible; }
    void SetPropellerRotation(bool shouldRotate);  // a full turn every 0.5 s, or stop where it stands
    void SetKinematic(bool isKinematic);
    // Builds the pilot of skin `index` in its (hidden) place when it has none yet; it wakes
    // when the place is shown, as an authored one would.
    void BuildCharSkin(int index);
    engine::Rigidbody* Rb() const { return _rb.Get(); }
    engine::Transform* Propeller() const { return _propeller.Get(); }

private:
    engine::Routine OnHit();

    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::Rigidbody> _rb;
    engine::Handle<engine::Transform> _propeller;
    engine::Handle<engine::LineRenderer> _lineRenderer;
    engine::Handle<engine::GameObject> _charSkins;
    std::vector<engine::Handle<engine::TemplateAsset>> _charSkinTemplates;
    engine::Handle<LocalGravity> _localGravity;
    engine::Handle<engine::Image> _hitBalloon;
    engine::Handle<engine::ParticleSystem> _hitEffect;
    ChopperOwner _owner = ChopperOwner::Player;
    bool _isHit = false;
    bool _isInvincible = false;
    bool _slowMotionRunning = false;  // restore the time scale if we die mid slow motion
    engine::TweenHandle _propelleRotateTween;
};

}  // namespace game
