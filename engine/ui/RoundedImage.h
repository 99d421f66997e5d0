#pragma once
// An image with rounded corners, drawn as geometry so the corners stay smooth at any
// size: buttons, tiles and tab buttons. Pointer hits honour the corners.

#include "engine/ui/Image.h"

namespace engine {

class RoundedImage final : public Image {
public:
    CHOPPER_COMPONENT(RoundedImage)
    void VisitFields(FieldVisitor& v) override {
        Image::VisitFields(v);
        Field(v, "_cornerRadius", _cornerRadius);
    }

    float CornerRadius() const { return _cornerRadius; }  // clamped to half the short side
    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    bool IsRaycastHit(const Vector2& localPoint) const override;

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    float EffectiveRadius(const Rect& rect) const;

    float _cornerRadius = 30.0f;
};

}  // namespace engine
