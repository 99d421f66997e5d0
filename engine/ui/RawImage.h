#pragma once
// Any texture shown over the rectangle: a sprite's picture or a camera's render texture
// (the enemy preview). The uv rectangle picks the part shown.

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage final : public Graphic {
public:
    CHOPPER_COMPONENT(RawImage)
    void VisitFields(FieldVisitor& v) override {
        Graphic::VisitFields(v);
        Field(v, "_uvRect", _uvRect);
    }

    Object* Texture() const { return _texture.Get(); }  // a render texture, a sprite, or null
    void SetTexture(Object* texture) { _texture.Reset(texture); }
    UiTextureRef MainTexture() const override;
    Rect UvRect() const { return {_uvRect.x, _uvRect.y, _uvRect.z, _uvRect.w}; }
    void SetUvRect(const Rect& uv) { _uvRect = {uv.x, uv.y, uv.width, uv.height}; }

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    Handle<Object> _texture;
    Vector4 _uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height
};

}  // namespace engine
