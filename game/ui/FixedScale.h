#pragma once
// Keeps an object's world size constant whatever its parents' scale does (a coin icon
// under a window that pops in): each frame it undoes the parents' change in its own
// local scale.

#include "engine/core/GameObject.h"

namespace game {

class FixedScale final : public engine::Component {
public:
    CHOPPER_COMPONENT(FixedScale)
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "defaultScale", defaultScale); }

    void Start() override;       // keeps the world scale the object starts with
    void LateUpdate() override;  // after the frame's tweens moved the parents

    engine::Vector3 defaultScale{1.0f};  // the world scale to keep
};

}  // namespace game
