/*
 * Turns the virtual cameras into one view per frame. LateUpdate has the shared system update them,
 * asks it for the live one, starts or advances a blend, adds the shake and writes the result to
 * the object's transform and Camera. The last unshaken output is kept between frames as the start
 * of the next blend.
 */
#include "engine/vcam/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/vcam/VcamSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

void CameraBrain::VisitFields(FieldVisitor& v) {
    Field(v, "_defaultBlend", _defaultBlend);
    Field(v, "_ignoreTimeScale", _ignoreTimeScale);
}

void CameraBrain::SetDefaultBlend(CameraBlendStyle style, float seconds) {
    _defaultBlend._style = style;
    _defaultBlend._time = seconds;
}

void CameraBrain::LateUpdate() {
    const Camera* camera = GetGameObject().GetComponent<Camera>();
    const float aspect = camera != nullptr ? camera->Aspect()
                                           : static_cast<float>(std::max(Screen::Width(), 1)) /
                                                 static_cast<float>(std::max(Screen::Height(), 1));
    const float deltaTime = _ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    VcamSystem& system = GetVcamSystem();
    // Must come before the state is read below. The system updates once per frame, so with several
    // brains the first one's delta time and aspect count.
    system.UpdateCameras(deltaTime, aspect);

    VirtualCamera* live = system.LiveCamera(camera != nullptr ? camera->CullingMask() : -1);
    if (live != _active.Get()) {
        // A new camera blends from wherever the view is now, even from the middle of a blend.
        _blending = live != nullptr && _hasOutput && !_defaultBlend.IsCut();
        // A new blend is not advanced in its first frame, so its weight is 0 and the view starts
        // without a jump.
        if (_blending) _blend = CameraBlend(_output, _defaultBlend);
        _active.Reset(live);
    } else if (_blending) {
        _blend.Advance(deltaTime);
    }
    // The transform and _output stay as they were, so a camera that goes live later blends from
    // the last view.
    if (live == nullptr) return;

    CameraState state = live->State();
    if (_blending && _blend.IsFinished()) _blending = false;
    if (_blending) state = _blend.Evaluate(state);
    // Stored before the shake is added, or the next blend would start from a shaken position.
    _output = state;
    _hasOutput = true;
    state.position += system.ImpulseDisplacement() * live->ImpulseGain();
    Apply(state);
}

void CameraBrain::Apply(const CameraState& state) {
    GetTransform().SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = GetGameObject().GetComponent<Camera>()) {
        camera->SetFieldOfView(state.lens.fieldOfView);
        camera->SetNearClipPlane(state.lens.nearClipPlane);
        camera->SetFarClipPlane(state.lens.farClipPlane);
    }
}

}  // namespace engine
