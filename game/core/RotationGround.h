#pragma once
// Turns a target endlessly about its local Y axis: a full turn every 10 s.

#include "engine/core/GameObject.h"

namespace game {

class RotationGround final : public engine::Component {
public:
    CHOPPER_COMPONENT(RotationGround)
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_rotateTarget", _rotateTarget); }

    static constexpr float TURN_SECONDS = 10.0f;

    void Start() override;

private:
    engine::Handle<engine::Transform> _rotateTarget;
};

}  // namespace game
