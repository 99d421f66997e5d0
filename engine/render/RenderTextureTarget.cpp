/*
 * On Awake, connects one new render texture to a camera and mesh renderers.
 */
#include "engine/render/RenderTextureTarget.h"

namespace engine {

void RenderTextureTarget::Awake() {
    _texture = std::make_unique<RenderTexture>(_width, _height, 24);
    if (Camera* camera = _camera.Get()) camera->SetTargetTexture(_texture.get());
    for (const Handle<MeshRenderer>& renderer : _renderers) {
        if (MeshRenderer* target = renderer.Get()) {
            // Material() gives a copy, so other users of the shared material keep their texture.
            if (engine::Material* material = target->Material()) material->SetMainTexture(_texture.get());
        }
    }
}

}  // namespace engine
