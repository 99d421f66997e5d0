/*
 * Rewrites a graphic's finished mesh in place: the gradient recolours the existing vertices, while
 * the shadow and outline rebuild the mesh with offset copies ahead of the original. The effects
 * work on whatever mesh they receive, so one applied after another also covers the earlier one's
 * copies.
 */
#include "engine/ui/UiEffects.h"

namespace engine {

void UiGradient::ModifyMesh(UiMesh& mesh, const Rect& rect) {
    const int axis = _direction == GradientDirection::Vertical ? 1 : 0;
    const float start = rect.Min()[axis];
    const float length = rect.Size()[axis];
    for (UiVertex& vertex : mesh.vertices) {
        // A rectangle starting at -50 and 100 long puts a vertex at 0 halfway, t = 0.5. One with
        // no length takes the start colour instead of dividing by zero.
        const float t = length > 0.0f ? Clamp01((vertex.position[axis] - start) / length) : 0.0f;
        vertex.color *= _startColor + (_endColor - _startColor) * t;
    }
}

void Shadow::AddCopies(UiMesh& mesh, const Vector2* offsets, size_t count) const {
    // Copies go first so they draw under the original.
    UiMesh result;
    for (size_t copy = 0; copy < count; ++copy) {
        const uint32_t base = static_cast<uint32_t>(result.vertices.size());
        for (const UiVertex& vertex : mesh.vertices) {
            Color color = _effectColor;
            // Scaling by the vertex's alpha makes the copy fade along with the graphic.
            color.a *= vertex.color.a;
            result.vertices.push_back({vertex.position + offsets[copy], vertex.uv, color});
        }
        // Indices are shifted to the copy's own vertices: for a quad, the second copy starts at
        // vertex 4.
        for (uint32_t index : mesh.indices)
            result.indices.push_back(base + index);
    }
    const uint32_t base = static_cast<uint32_t>(result.vertices.size());
    result.vertices.insert(result.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (uint32_t index : mesh.indices)
        result.indices.push_back(base + index);
    mesh = std::move(result);
}

void Shadow::ModifyMesh(UiMesh& mesh, const Rect&) {
    AddCopies(mesh, &_effectDistance, 1);
}

void Outline::ModifyMesh(UiMesh& mesh, const Rect&) {
    // With the signs dropped, the offsets surround the graphic whichever way the distance points.
    const Vector2 d = glm::abs(_effectDistance);
    const Vector2 offsets[] = {{d.x, d.y},  {d.x, -d.y},  {-d.x, d.y}, {-d.x, -d.y},
                               {d.x, 0.0f}, {-d.x, 0.0f}, {0.0f, d.y}, {0.0f, -d.y}};
    AddCopies(mesh, offsets, 8);
}

}  // namespace engine
