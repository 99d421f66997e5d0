#pragma once
// A placement aid for scene authors: the colour an editor would draw the object's unit
// cube in. It does nothing in the running game.

#include "engine/core/Component.h"

namespace game {

class CubeGizmo final : public engine::Component {
public:
    CHOPPER_COMPONENT(CubeGizmo)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_gizmoColor", _gizmoColor); }

    const engine::Color& GizmoColor() const { return _gizmoColor; }

private:
    engine::Color _gizmoColor{1.0f, 0.0f, 0.0f, 0.5f};
};

}  // namespace game
