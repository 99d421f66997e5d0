#pragma once
// A coin on the field: it spins in place until the player touches it, then announces
// CoinPicked, spins fast while rising, leaves a sparkle behind and is gone. Only objects on
// the player layer pick it, and only once.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game {

class CoinController final : public engine::Component {
public:
    CHOPPER_COMPONENT(CoinController)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "Collider", Collider);
        Field(v, "_coinMesh", _coinMesh);
        Field(v, "_pickedEffect", _pickedEffect);
    }

    static constexpr float IDLE_TURN_SECONDS = 1.5f;
    static constexpr float PICKED_TURN_SECONDS = 0.2f;
    static constexpr float PICKED_RISE = 2.0f;
    static constexpr float PICKED_SECONDS = 0.3f;

    void Start() override;  // the idle spin
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Handle<engine::SphereCollider> Collider;  // the trigger volume

private:
    engine::Routine PickUp();

    engine::Handle<engine::GameObject> _coinMesh;
    engine::Handle<engine::GameObject> _pickedEffect;
    engine::TweenHandle _rotateTween;
    bool _picked = false;  // several colliders of the player may enter in one step
};

}  // namespace game
