/*
 * Reads the six view planes straight out of a view-projection matrix and tests boxes against them
 * in world space.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4x4& viewProjection) {
    // glm stores columns, so the transpose gives access to rows. The limit -w <= x becomes row 3 +
    // row 0 >= 0, and x <= w becomes row 3 - row 0 >= 0. Normals keep their length, since only the
    // sign is tested.
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[static_cast<size_t>(axis * 2)] = rows[3] + rows[axis];
        _planes[static_cast<size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
}

bool Frustum::SeesBox(const Matrix4x4& model, const Vector3& center, const Vector3& extents) const {
    const Vector3 worldCenter(model * Vector4(center, 1.0f));
    const glm::mat3 axes(model);
    const Vector3 worldExtents =
        glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
    for (const Vector4& plane : _planes) {
        const Vector3 normal(plane);
        // Adds the box's reach along the normal, so it fails only when even its innermost corner
        // lies outside this plane.
        if (glm::dot(normal, worldCenter) + plane.w + glm::dot(glm::abs(normal), worldExtents) < 0.0f)
            return false;
    }
    return true;
}

}  // namespace engine
