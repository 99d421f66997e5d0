/*
 * Converts between screen pixels and an element's local space. Without a matrix the pixels are
 * taken as world coordinates; with one, a ray through the pixel is met with the element's plane.
 * The camera variant only supplies the matrix, and the containment test compares the converted
 * point with the local rectangle.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vector3 Unproject(const Matrix4x4& inverse, const Vector2& screen, float depth) {
    // Maps pixels to the range -1..1: x 750 on a screen 1000 wide gives 0.5.
    const Vector2 ndc(2.0f * screen.x / static_cast<float>(Screen::Width()) - 1.0f,
                      2.0f * screen.y / static_cast<float>(Screen::Height()) - 1.0f);
    const Vector4 world = inverse * Vector4(ndc.x, ndc.y, depth, 1.0f);
    // Dividing by w undoes the perspective scaling left by the inverse matrix.
    return Vector3(world) / world.w;
}

}  // namespace

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const Matrix4x4* viewProjection, Vector2& localPoint) {
    const Transform& transform = rect.GetTransform();
    if (viewProjection == nullptr) {
        const Vector3 local = transform.InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
        localPoint = {local.x, local.y};
        return true;
    }
    const Matrix4x4 inverse = glm::inverse(*viewProjection);
    // Two depths under the same pixel give two points on its ray, and so its direction.
    const Vector3 origin = Unproject(inverse, screenPoint, -1.0f);
    const Vector3 direction = glm::normalize(Unproject(inverse, screenPoint, 1.0f) - origin);
    const Vector3 normal = transform.TransformDirection(VECTOR3_FORWARD);
    const float facing = glm::dot(direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up. On a false return localPoint is left as it was.
    if (std::abs(facing) < 1e-6f) return false;
    // The gap along the normal is stretched by the slant of the ray: a gap of 10 with facing 0.5
    // gives 20.
    const float distance = glm::dot(transform.Position() - origin, normal) / facing;
    // A negative distance means that the plane lies behind the ray's start.
    if (distance < 0.0f) return false;
    const Vector3 local = transform.InverseTransformPoint(origin + direction * distance);
    localPoint = {local.x, local.y};
    return true;
}

bool ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                             Vector2& localPoint) {
    if (camera == nullptr) {
        const Matrix4x4* none = nullptr;
        return ScreenPointToLocalPointInRectangle(rect, screenPoint, none, localPoint);
    }
    const Matrix4x4 viewProjection = camera->ViewProjectionMatrix();
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, &viewProjection, localPoint);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                  const Matrix4x4* viewProjection) {
    Vector2 local;
    // The conversion must come first, since local is only set when it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, viewProjection, local) &&
           rect.GetRect().Contains(local);
}

Vector2 WorldToScreenPoint(const Matrix4x4& viewProjection, const Vector3& world) {
    const Vector4 clip = viewProjection * Vector4(world, 1.0f);
    // Needs a point whose clip.w is not zero. The mapping below reverses the one in Unproject, so
    // 0.5 becomes pixel 750 of 1000.
    const Vector2 ndc = Vector2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(Screen::Height())};
}

}  // namespace engine
