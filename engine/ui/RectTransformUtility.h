#pragma once
// Conversions between screen points (pixels, origin at the lower left) and the local
// space of a rectangle. For screen-space canvases pass no camera: their world space is
// the screen. For a world-space panel pass the camera's view-projection matrix; the
// point is then the one where the camera's ray through the screen point meets the
// rectangle's plane.

#include "engine/math/Math.h"

namespace engine {

class Camera;
class RectTransform;

// False when the ray runs parallel to the rectangle or meets it behind the camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const Matrix4x4* viewProjection, Vector2& localPoint);
// The same through a camera (its view-projection); a null camera means a screen-space canvas.
bool ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                             Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                  const Matrix4x4* viewProjection = nullptr);
// The screen point of a world position seen through a view-projection matrix.
Vector2 WorldToScreenPoint(const Matrix4x4& viewProjection, const Vector3& world);

}  // namespace engine
