/*
 * Finds and orders the scene's cameras and converts points between world, viewport and screen
 * space. World points go through the view and projection matrices to viewport coordinates, which
 * are then scaled by the pixel size of the target. The way back is worked out from the field of
 * view and the transform's axes, without inverting a matrix. In both directions z is the distance
 * along the camera's forward axis, so a converted point can be converted back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"

namespace engine {

// The target texture is not among the visited fields; SetTargetTexture assigns it.
void Camera::VisitFields(FieldVisitor& v) {
    Field(v, "_fieldOfView", _fieldOfView);
    Field(v, "_nearClipPlane", _nearClipPlane);
    Field(v, "_farClipPlane", _farClipPlane);
    Field(v, "_clearFlags", _clearFlags);
    Field(v, "_backgroundColor", _backgroundColor);
    Field(v, "_cullingMask", _cullingMask);
    Field(v, "_depth", _depth);
}

Camera* Camera::Main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->Enabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->Enabled()) cameras.push_back(camera);
    }
    // Render-texture cameras first, so the screen can show what they drew this frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aOffscreen = a->TargetTexture() != nullptr;
        const bool bOffscreen = b->TargetTexture() != nullptr;
        // Depth decides just between cameras of the same kind. Equal depths keep the order in
        // which the cameras were found, because the sort is stable.
        if (aOffscreen != bOffscreen) return aOffscreen;
        return a->Depth() < b->Depth();
    });
    return cameras;
}

int Camera::PixelWidth() const {
    const RenderTexture* target = TargetTexture();
    return target != nullptr ? target->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    const RenderTexture* target = TargetTexture();
    return target != nullptr ? target->Height() : Screen::Height();
}

float Camera::Aspect() const {
    // Both sizes are raised to at least 1, so a target of zero height does not divide by zero.
    return static_cast<float>(std::max(PixelWidth(), 1)) / static_cast<float>(std::max(PixelHeight(), 1));
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(_fieldOfView * DEG_TO_RAD, Aspect(), _nearClipPlane, _farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    return glm::lookAtLH(position, position + transform.Forward(), transform.Up());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
    // For this projection clip.w equals the view-space z. A point in the camera's own plane has w
    // 0 and is divided by 1e-8 instead.
    const Vector4 clip = ProjectionMatrix() * view;
    // A point behind the camera still gets a mirrored position, with a negative z.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    // Maps -1..1 to 0..1, so the centre lands on 0.5. The z returned is the view distance, not the
    // projected depth.
    return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return Vector3(viewport.x * static_cast<float>(PixelWidth()),
                   viewport.y * static_cast<float>(PixelHeight()), viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // The view-space point at depth z whose projection lands on the viewport point.
    const float tanHalf = std::tan(_fieldOfView * DEG_TO_RAD * 0.5f);
    // With a 90 degree field of view tanHalf is 1, so at aspect 2 and z 10 the right edge
    // (viewport.x 1) lies 20 units from the axis and the centre (0.5) lies on it.
    const float x = (viewport.x * 2.0f - 1.0f) * tanHalf * Aspect() * viewport.z;
    const float y = (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z;
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Right() * x + transform.Up() * y +
           transform.Forward() * viewport.z;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(Vector3(screen.x / static_cast<float>(PixelWidth()),
                                        screen.y / static_cast<float>(PixelHeight()), screen.z));
}

// The direction runs from the camera's position through the point on the near plane, so
// _nearClipPlane must be above 0: at 0 the two points coincide and leave no direction to
// normalize.
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, _nearClipPlane));
    const Vector3 origin = GetTransform().Position();
    return Ray{nearPoint, glm::normalize(nearPoint - origin)};
}

}  // namespace engine
