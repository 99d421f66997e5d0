#pragma once
// A gravity of its own along world up, independent of mass; the cockpit falls by it once hit.

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class LocalGravity final : public engine::Component {
public:
    CHOPPER_COMPONENT(LocalGravity)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_gravity", _gravity);
        Field(v, "UseGravity", _useGravity);
    }
    void Awake() override { _rb.Reset(GetGameObject().GetComponent<engine::Rigidbody>()); }
    void FixedUpdate() override;

    float Gravity() const { return _gravity; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

private:
    float _gravity = -9.81f;  // negative pulls down
    bool _useGravity = true;
    engine::Handle<engine::Rigidbody> _rb;
};

}  // namespace game
