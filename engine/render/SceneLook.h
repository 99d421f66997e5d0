#pragma once
// Applies a scene's fog and sky to the render settings when it is enabled, so a scene
// file can carry its own look.

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

class SceneLook final : public Component {
public:
    CHOPPER_COMPONENT(SceneLook)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_fog", _fog);
        Field(v, "_fogColor", _fogColor);
        Field(v, "_fogStart", _fogStart);
        Field(v, "_fogEnd", _fogEnd);
        Field(v, "_skybox", _skybox);
    }
    void OnEnable() override;

private:
    bool _fog = true;
    Color _fogColor{0.81f, 0.94f, 1.0f, 1.0f};
    float _fogStart = 20.0f;
    float _fogEnd = 120.0f;
    Handle<engine::Material> _skybox;
};

}  // namespace engine
