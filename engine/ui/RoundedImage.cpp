/*
 * Builds the mesh of an image with rounded corners and tests pointer hits against the same
 * outline. Both start from the draw rectangle and the same effective radius, so what is drawn and
 * what can be hit agree. Without a radius, or for a filled image, drawing is left to the base
 * class.
 */
#include "engine/ui/RoundedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// A 100 by 40 rectangle with radius 30 gets 20, which makes its short ends half circles; a
// negative radius becomes 0.
float RoundedImage::EffectiveRadius(const Rect& rect) const {
    return std::clamp(_cornerRadius, 0.0f, 0.5f * std::min(rect.width, rect.height));
}

bool RoundedImage::IsRaycastHit(const Vector2& localPoint) const {
    const Rect rect = DrawRect();
    if (!rect.Contains(localPoint)) return false;
    const float r = EffectiveRadius(rect);
    // The nearest point of the rectangle inset by r is the point itself, except near the border.
    // With r = 30 and a corner at the origin, (5,5) is about 35 from (30,30) and misses, while
    // (10,10) is about 28 away and hits.
    const Vector2 inner = glm::clamp(localPoint, rect.Min() + Vector2(r), rect.Max() - Vector2(r));
    return glm::length(localPoint - inner) <= r;
}

void RoundedImage::PopulateMesh(UiMesh& mesh) const {
    const Rect rect = DrawRect();
    const float r = EffectiveRadius(rect);
    if (r <= 0.0f || Type() == ImageType::Filled) {
        Image::PopulateMesh(mesh);
        return;
    }
    const Color color = DrawColor();
    auto uvOf = [&](const Vector2& p) {
        return Vector2((p.x - rect.x) / std::max(rect.width, 1e-6f),
                       (p.y - rect.y) / std::max(rect.height, 1e-6f));
    };
    // A fan from the centre over the outline: four quarter circles joined by straight sides.
    constexpr int STEPS = 8;
    // Counter-clockwise from the upper right, matching arcs that start at 0, 90, 180 and 270
    // degrees; another order would make the outline cross itself.
    const Vector2 centers[4] = {{rect.XMax() - r, rect.YMax() - r},
                                {rect.XMin() + r, rect.YMax() - r},
                                {rect.XMin() + r, rect.YMin() + r},
                                {rect.XMax() - r, rect.YMin() + r}};
    const uint32_t hub = mesh.AddVertex(rect.Center(), {0.5f, 0.5f}, color);
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of an arc are included, giving 9 points per corner and 36 in all.
        for (int i = 0; i <= STEPS; ++i) {
            const float angle = (corner * 90.0f + 90.0f * static_cast<float>(i) / STEPS) * DEG_TO_RAD;
            const Vector2 p = centers[corner] + r * Vector2(std::cos(angle), std::sin(angle));
            mesh.AddVertex(p, uvOf(p), color);
        }
    }
    const uint32_t count = static_cast<uint32_t>(mesh.vertices.size()) - first;
    // The modulo joins the last outline point back to the first.
    for (uint32_t i = 0; i < count; ++i)
        mesh.AddTriangle(hub, first + i, first + (i + 1) % count);
}

}  // namespace engine
