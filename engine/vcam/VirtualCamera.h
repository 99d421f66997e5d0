#pragma once
// A virtual camera: a pose the real camera can take, worked out every frame from a follow
// target (where the camera goes) and a look-at target (where it points), with damping per
// camera axis, and a lens. The camera brain on the real camera shows the live one with the
// highest priority (the one activated last among equals) and blends between them.
//
// The computed pose is written to this object's own transform, so other code can read or
// follow it. A camera that has just become live snaps to its pose; damping starts after.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/vcam/CameraState.h"

namespace engine {

// Where the camera goes.
enum class CameraBody {
    DoNothing,     // stays where its transform is
    FollowOffset,  // the follow target plus a world-space offset
    Framing,       // keeps its own rotation and places the target at a screen point and
                   // distance; a target group is fitted into view by its bounding sphere
};
// Where it points.
enum class CameraAim {
    DoNothing,  // keeps its transform's rotation
    LookAt,     // turns to the look-at target (or its group's centre)
};

template <>
struct EnumNames<CameraBody> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"DoNothing", "FollowOffset", "Framing"};
        return names;
    }
};
template <>
struct EnumNames<CameraAim> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"DoNothing", "LookAt"};
        return names;
    }
};

class VirtualCamera final : public Component {
public:
    CHOPPER_COMPONENT(VirtualCamera)
    void VisitFields(FieldVisitor& v) override;
    bool IsBehaviour() const override { return false; }  // the brain updates it
    void OnEnable() override;
    void OnDisable() override;

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow.Reset(target); }
    Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt.Reset(target); }

    // Lens.
    const CameraLens& Lens() const { return _lens; }
    void SetLens(const CameraLens& lens) { _lens = lens; }
    float FieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    float FarClipPlane() const { return _lens.farClipPlane; }
    void SetFarClipPlane(float distance) { _lens.farClipPlane = distance; }

    // Framing.
    CameraBody Body() const { return _body; }
    void SetBody(CameraBody body) { _body = body; }
    CameraAim Aim() const { return _aim; }
    void SetAim(CameraAim aim) { _aim = aim; }
    const Vector3& FollowOffset() const { return _followOffset; }
    void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }
    const Vector3& Damping() const { return _damping; }  // seconds to close in, along the camera's x, y, z
    void SetDamping(const Vector3& seconds) { _damping = seconds; }
    float AimDamping() const { return _aimDamping; }
    void SetAimDamping(float seconds) { _aimDamping = seconds; }
    float CameraDistance() const { return _cameraDistance; }  // Framing of a single target
    void SetCameraDistance(float distance) { _cameraDistance = distance; }
    Vector2 ScreenPosition() const { return {_screenX, _screenY}; }  // viewport 0..1 of the target
    void SetScreenPosition(const Vector2& viewport);
    float GroupFramingSize() const { return _groupFramingSize; }  // share of the view a group fills
    void SetGroupFramingSize(float share) { _groupFramingSize = share; }
    float ImpulseGain() const { return _impulseGain; }  // how much camera shakes move it; 0: not at all
    void SetImpulseGain(float gain) { _impulseGain = gain; }

    // Works out this frame's pose (the brain calls it once a frame) and returns it.
    void UpdateState(float deltaTime, float aspect);
    CameraState State() const;
    // The distance at which a sphere of `radius` fills `share` of the narrower view angle.
    static float FramingDistance(float radius, float share, float verticalFov, float aspect);

private:
    Vector3 DesiredPosition(const Transform& follow, const Quaternion& rotation, float aspect) const;

    int32_t _priority = 10;
    Handle<Transform> _follow;
    Handle<Transform> _lookAt;
    CameraLens _lens;
    CameraBody _body = CameraBody::DoNothing;
    CameraAim _aim = CameraAim::DoNothing;
    Vector3 _followOffset{0.0f, 0.0f, -10.0f};
    Vector3 _damping{1.0f, 1.0f, 1.0f};
    float _aimDamping = 0.0f;
    float _cameraDistance = 10.0f;
    float _screenX = 0.5f;
    float _screenY = 0.5f;
    float _groupFramingSize = 0.8f;
    float _minimumDistance = 1.0f;
    float _maximumDistance = 5000.0f;
    float _impulseGain = 1.0f;
    bool _stateValid = false;  // false until the first update after becoming live
};

}  // namespace engine
