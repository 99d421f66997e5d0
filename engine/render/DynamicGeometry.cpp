/*
 * Builds triangles on the CPU. Each method notes the vertex count it finds and offsets its new
 * indices by it, so many ribbons and billboards can share one geometry.
 */
#include "engine/render/DynamicGeometry.h"

namespace engine {

// Widths and colours need an entry for each point. Fewer than two points add nothing, which also
// keeps the division for u away from zero.
void DynamicGeometry::AddRibbon(const std::vector<Vector3>& points, const std::vector<float>& widths,
                                const std::vector<Color>& colors, const Vector3& eye) {
    if (points.size() < 2) return;
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour; an end point
        // stands in for the one it lacks, so the first takes points[1] - points[0].
        const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = glm::cross(along, eye - points[i]);
        const float length = glm::length(side);
        // The cross product vanishes where the ribbon runs straight at the eye or neighbours
        // coincide; world up then avoids a division by zero.
        side = length > 1e-8f ? side / length : VECTOR3_UP;
        const Vector3 offset = side * (widths[i] * 0.5f);
        const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        vertices.push_back({points[i] - offset, {u, 0.0f}, colors[i]});
        vertices.push_back({points[i] + offset, {u, 1.0f}, colors[i]});
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Each point owns two vertices, so with base 0 segment 1 draws 2, 3, 5 and 2, 5, 4.
        const uint32_t a = base + i * 2;
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

void DynamicGeometry::AddBillboard(const Vector3& centre, float size, const Color& color,
                                   const Vector3& right, const Vector3& up) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    const Vector3 r = right * (size * 0.5f);
    const Vector3 u = up * (size * 0.5f);
    vertices.push_back({centre - r - u, {0.0f, 0.0f}, color});
    vertices.push_back({centre + r - u, {1.0f, 0.0f}, color});
    vertices.push_back({centre + r + u, {1.0f, 1.0f}, color});
    vertices.push_back({centre - r + u, {0.0f, 1.0f}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DynamicGeometry::Append(const DynamicGeometry& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices)
        indices.push_back(base + index);
}

}  // namespace engine
