#pragma once
// Makes a render texture when created, points a camera at it and shows it on mesh
// renderers (as their own materials' main texture): a live picture-in-picture from
// content alone.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class RenderTextureTarget final : public Component {
public:
    CHOPPER_COMPONENT(RenderTextureTarget)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_width", _width);
        Field(v, "_height", _height);
        Field(v, "_camera", _camera);
        Field(v, "_renderers", _renderers);
    }
    void Awake() override;

    RenderTexture* Texture() const { return _texture.get(); }

private:
    int32_t _width = 512;
    int32_t _height = 512;
    Handle<Camera> _camera;
    std::vector<Handle<MeshRenderer>> _renderers;
    std::unique_ptr<RenderTexture> _texture;
};

}  // namespace engine
