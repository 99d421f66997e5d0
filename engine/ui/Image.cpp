/*
 * Turns an image's settings into triangles: a full quad, a quad cut to the fill amount, or a
 * radial fan. PopulateMesh starts from DrawRect, which narrows the rectangle to the sprite's
 * aspect when asked, and then chooses the shape by type, amount and method. Cut shapes have their
 * uv cut to match, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (const Sprite* sprite = _sprite.Get()) {
        RectTransform& rect = GetRectTransform();
        rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, sprite->Size().x);
        rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, sprite->Size().y);
    }
}

Rect Image::DrawRect() const {
    Rect rect = GetRectTransform().GetRect();
    const Sprite* sprite = _sprite.Get();
    // The two height checks also guard the divisions below.
    if (!_preserveAspect || sprite == nullptr || sprite->Height() == 0 || rect.height <= 0.0f) return rect;
    const float spriteAspect = sprite->Size().x / sprite->Size().y;
    const float rectAspect = rect.width / rect.height;
    const Vector2 center = rect.Center();
    // A 200x100 sprite in a 100x100 rectangle has aspect 2 against 1, so the height drops to 50
    // and the result is centred again.
    if (spriteAspect > rectAspect) {
        rect.height = rect.width / spriteAspect;
    } else {
        rect.width = rect.height * spriteAspect;
    }
    rect.x = center.x - rect.width * 0.5f;
    rect.y = center.y - rect.height * 0.5f;
    return rect;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    const Rect rect = DrawRect();
    const Color color = DrawColor();
    if (_type == ImageType::Simple || _fillAmount >= 1.0f) {
        mesh.AddQuad(rect, {0.0f, 0.0f, 1.0f, 1.0f}, color);
        return;
    }
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) {
        PopulateRadial(mesh, rect, color);
        return;
    }
    Rect part = rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (_fillMethod == FillMethod::Horizontal) {
        part.width *= _fillAmount;
        uv.width = _fillAmount;
        // Origin 1 keeps the far edge fixed: a quarter of a 200-wide rectangle is 50 wide, starts
        // 150 in and samples from u 0.75.
        if (_fillOrigin == 1) {
            part.x = rect.XMax() - part.width;
            uv.x = 1.0f - _fillAmount;
        }
    } else {
        part.height *= _fillAmount;
        uv.height = _fillAmount;
        if (_fillOrigin == 1) {
            part.y = rect.YMax() - part.height;
            uv.y = 1.0f - _fillAmount;
        }
    }
    mesh.AddQuad(part, uv, color);
}

void Image::PopulateRadial(UiMesh& mesh, const Rect& rect, const Color& color) const {
    // A fan from the centre; each edge point lies on the rectangle's border, so a square
    // fills like a clock hand sweeping over it.
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    const float startAngle[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = startAngle[std::clamp(_fillOrigin, 0, 3)] * DEG_TO_RAD;
    // Angles grow anticlockwise with y up, so a clockwise fill sweeps by a negative angle.
    const float sweep = (_fillClockwise ? -1.0f : 1.0f) * _fillAmount * 2.0f * 3.14159265f;
    // A full turn gets 64 segments, a quarter 16, and a sliver still 2.
    const int segments = std::max(2, static_cast<int>(std::ceil(_fillAmount * 64.0f)));
    // Dividing by the larger component pushes the direction out to a square of half-size 1, which
    // half then stretches to the rectangle: 45 degrees lands exactly on a corner.
    auto edgePoint = [&](float angle) {
        const Vector2 direction(std::cos(angle), std::sin(angle));
        const float scale = 1.0f / std::max(std::abs(direction.x), std::abs(direction.y));
        return center + direction * scale * half;
    };
    auto uvOf = [&](const Vector2& p) {
        return Vector2((p.x - rect.x) / std::max(rect.width, 1e-6f),
                       (p.y - rect.y) / std::max(rect.height, 1e-6f));
    };
    const uint32_t hub = mesh.AddVertex(center, {0.5f, 0.5f}, color);
    uint32_t previous = 0;
    for (int i = 0; i <= segments; ++i) {
        const Vector2 p = edgePoint(start + sweep * static_cast<float>(i) / segments);
        const uint32_t index = mesh.AddVertex(p, uvOf(p), color);
        // The first edge point only opens the fan, so segments + 1 points make that many segments
        // of triangles around the shared hub.
        if (i > 0) mesh.AddTriangle(hub, previous, index);
        previous = index;
    }
}

}  // namespace engine
