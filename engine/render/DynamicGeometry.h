#pragma once
// Geometry rebuilt for each camera: camera-facing ribbons (lines, trails) and billboards
// (particles), in world space with a colour per vertex. Internal to the renderer.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct DynamicVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Color color{1.0f};
};

struct DynamicGeometry {
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void Append(const DynamicGeometry& other);  // its triangles after these
    // A strip through the points, `widths` and `colors` per point, turned to face the
    // camera at `eye`.
    void AddRibbon(const std::vector<Vector3>& points, const std::vector<float>& widths,
                   const std::vector<Color>& colors, const Vector3& eye);
    // A square of `size` centred on `centre`, in the plane spanned by right and up.
    void AddBillboard(const Vector3& centre, float size, const Color& color, const Vector3& right,
                      const Vector3& up);
};

}  // namespace engine
