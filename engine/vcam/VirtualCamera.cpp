/*
 * Computes the pose of one virtual camera and keeps it in the object's own transform. Enabling
 * registers the camera with the vcam system, whose UpdateCameras calls UpdateState: first the body
 * step moves the camera towards its follow target, then the aim step turns it from the new
 * position. State afterwards reads the transform and adds the lens. The _stateValid flag decides
 * whether an update is damped or snaps straight to the goal.
 */
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VcamSystem.h"

namespace engine {

namespace {

// Damping closes 99% of a gap in the damping time, whatever the frame rate.
constexpr float DAMPING_RATE = 4.60517f;  // -ln(0.01)

// Returns the part of the gap to cover in this step. With a damping time of 1 s, a gap of 10 gives
// 9 after 0.5 s and 9.9 after 1 s. Zero damping covers the whole gap, even when no time has
// passed.
float Damp(float gap, float seconds, float deltaTime) {
    if (seconds <= 0.0f) return gap;
    if (deltaTime <= 0.0f) return 0.0f;
    return gap * (1.0f - std::exp(-DAMPING_RATE * deltaTime / seconds));
}

// The point a target stands for: a target group's centre (with its radius), or the
// target's own position (radius below 0).
Vector3 TargetPoint(const Transform& target, float& groupRadius) {
    groupRadius = -1.0f;
    const TargetGroup* group = target.GetGameObject().GetComponent<TargetGroup>();
    // A group without usable members counts as no group, so its object is followed like any other
    // target.
    if (group == nullptr || group->IsEmpty()) return target.Position();
    const BoundingSphere sphere = group->Sphere();
    groupRadius = sphere.radius;
    return sphere.center;
}

}  // namespace

void VirtualCamera::VisitFields(FieldVisitor& v) {
    Field(v, "_priority", _priority);
    Field(v, "_follow", _follow);
    Field(v, "_lookAt", _lookAt);
    Field(v, "_fieldOfView", _lens.fieldOfView);
    Field(v, "_nearClipPlane", _lens.nearClipPlane);
    Field(v, "_farClipPlane", _lens.farClipPlane);
    Field(v, "_body", _body);
    Field(v, "_aim", _aim);
    Field(v, "_followOffset", _followOffset);
    Field(v, "_damping", _damping);
    Field(v, "_aimDamping", _aimDamping);
    Field(v, "_cameraDistance", _cameraDistance);
    Field(v, "_screenX", _screenX);
    Field(v, "_screenY", _screenY);
    Field(v, "_groupFramingSize", _groupFramingSize);
    Field(v, "_minimumDistance", _minimumDistance);
    Field(v, "_maximumDistance", _maximumDistance);
    Field(v, "_impulseGain", _impulseGain);
}

void VirtualCamera::OnEnable() {
    // The first update after enabling goes straight to the goal instead of gliding in from an old
    // pose.
    _stateValid = false;
    GetVcamSystem().Register(*this);
}

void VirtualCamera::OnDisable() {
    GetVcamSystem().Unregister(*this);
}

void VirtualCamera::SetScreenPosition(const Vector2& viewport) {
    _screenX = viewport.x;
    _screenY = viewport.y;
}

// The distance at which a sphere fills the given share of the narrower screen side. The view cone
// touches the sphere, hence sine and not tangent. Radius 1, share 1 and 60 degrees give 2 on a
// wide screen, and about 3.6 at aspect 0.5. The floor on the share avoids dividing by zero.
float VirtualCamera::FramingDistance(float radius, float share, float verticalFov, float aspect) {
    const float verticalTan = std::tan(0.5f * verticalFov * DEG_TO_RAD);
    const float narrowTan = verticalTan * std::min(aspect, 1.0f);
    const float sphereAngle = std::atan(std::max(share, 1e-3f) * narrowTan);
    return std::max(radius, 0.0f) / std::sin(sphereAngle);
}

Vector3 VirtualCamera::DesiredPosition(const Transform& follow, const Quaternion& rotation,
                                       float aspect) const {
    float groupRadius = -1.0f;
    const Vector3 point = TargetPoint(follow, groupRadius);
    // The offset is added along world axes; the camera's rotation plays no part.
    if (_body == CameraBody::FollowOffset) return point + _followOffset;

    float distance = _cameraDistance;
    if (groupRadius >= 0.0f) {
        // The upper bound is raised to at least the minimum, because std::clamp requires ordered
        // limits.
        distance = std::clamp(FramingDistance(groupRadius, _groupFramingSize, _lens.fieldOfView, aspect),
                              _minimumDistance, std::max(_minimumDistance, _maximumDistance));
    }
    // Shift the camera so the target lands at the screen point, not the centre.
    const float verticalTan = std::tan(0.5f * _lens.fieldOfView * DEG_TO_RAD);
    // Converts a viewport position into world units at the target's distance. With _screenX 0.75,
    // distance 10, 60 degrees and aspect 1, the camera moves about 2.89 to its left, so the target
    // appears right of centre.
    const float offsetX = (_screenX - 0.5f) * 2.0f * distance * verticalTan * aspect;
    const float offsetY = (_screenY - 0.5f) * 2.0f * distance * verticalTan;
    return point - rotation * Vector3(offsetX, offsetY, distance);
}

void VirtualCamera::UpdateState(float deltaTime, float aspect) {
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    const Transform* follow = _follow.Get();
    if (_body != CameraBody::DoNothing && follow != nullptr) {
        const Quaternion rotation = transform.Rotation();
        const Vector3 desired = DesiredPosition(*follow, rotation, aspect);
        if (_stateValid) {
            // Damped separately along the camera's own axes.
            const Vector3 gap = glm::inverse(rotation) * (desired - position);
            // The gap is in camera space here, so x, y and z damping act sideways, vertically and
            // in depth; the step is rotated back before it is added.
            const Vector3 step(Damp(gap.x, _damping.x, deltaTime), Damp(gap.y, _damping.y, deltaTime),
                               Damp(gap.z, _damping.z, deltaTime));
            position += rotation * step;
        } else {
            position = desired;
        }
        transform.SetPosition(position);
    }
    const Transform* lookAt = _lookAt.Get();
    if (_aim == CameraAim::LookAt && lookAt != nullptr) {
        float groupRadius = -1.0f;
        const Vector3 direction = TargetPoint(*lookAt, groupRadius) - position;
        // A target at the camera's own position gives no direction to look in, so the rotation is
        // kept.
        if (glm::dot(direction, direction) > 1e-12f) {
            const Quaternion desired = LookRotation(direction);
            // Damping a gap of 1 yields the fraction of the turn to make now; a share of 1 turns
            // all the way.
            const float share = _stateValid && _aimDamping > 0.0f ? Damp(1.0f, _aimDamping, deltaTime) : 1.0f;
            transform.SetRotation(glm::slerp(transform.Rotation(), desired, share));
        }
    }
    _stateValid = true;
}

CameraState VirtualCamera::State() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), _lens};
}

}  // namespace engine
