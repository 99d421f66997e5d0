/*
 * Draws one quad over the element's rectangle, tinted by DrawColor, and tags its texture by kind.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

UiTextureRef RawImage::MainTexture() const {
    const Object* texture = _texture.Get();
    if (texture == nullptr) return {};
    // Anything set that is not a Sprite is passed on as a plain texture.
    if (dynamic_cast<const Sprite*>(texture) != nullptr) return {UiTextureKind::Sprite, texture};
    return {UiTextureKind::Texture, texture};
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
    mesh.AddQuad(GetRectTransform().GetRect(), UvRect(), DrawColor());
}

}  // namespace engine
