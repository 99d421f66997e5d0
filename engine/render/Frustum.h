#pragma once
// The six planes of a camera's view volume, to skip meshes it cannot see: each camera
// films the whole scene, and a render-texture stage far off to one side would otherwise
// cost every other camera its triangles. Internal to the renderer.

#include <array>

#include "engine/math/Math.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);  // GL clip space: -w <= x, y, z <= w

    // Whether any of the local box (centre, half sizes) that model places can be in view;
    // true for some boxes just outside a corner.
    bool SeesBox(const Matrix4x4& model, const Vector3& center, const Vector3& extents) const;

private:
    std::array<Vector4, 6> _planes;  // xyz inward normal, w offset: in view where dot >= 0
};

}  // namespace engine
