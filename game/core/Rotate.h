#pragma once
// Spins its own transform about its local axes at a steady rate.

#include "engine/core/GameObject.h"

namespace game {

class Rotate final : public engine::Component {
public:
    CHOPPER_COMPONENT(Rotate)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "speed", speed);
        Field(v, "eulerAngles", eulerAngles);
    }

    void Update() override;

    float speed = 1.0f;                 // multiplier
    engine::Vector3 eulerAngles{0.0f};  // degrees per second at speed 1, per axis
};

}  // namespace game
