/*
 * Does the arithmetic of a camera blend: elapsed time becomes a share of the duration, the style
 * eases it, and that weight mixes two camera states.
 */
#include "engine/vcam/CameraBlend.h"

#include <algorithm>

namespace engine {

CameraState LerpCameraState(const CameraState& from, const CameraState& to, float t) {
    CameraState state;
    state.position = glm::mix(from.position, to.position, t);
    state.rotation = glm::slerp(from.rotation, to.rotation, t);
    state.lens.fieldOfView = glm::mix(from.lens.fieldOfView, to.lens.fieldOfView, t);
    state.lens.nearClipPlane = glm::mix(from.lens.nearClipPlane, to.lens.nearClipPlane, t);
    state.lens.farClipPlane = glm::mix(from.lens.farClipPlane, to.lens.farClipPlane, t);
    return state;
}

// At t = 0.25 EaseInOut gives about 0.156, EaseIn 0.0625 and EaseOut 0.4375. The clamp holds an
// overrun blend at its end.
float EvaluateBlend(CameraBlendStyle style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::EaseIn:
            return t * t;
        case CameraBlendStyle::EaseOut:
            return t * (2.0f - t);
        case CameraBlendStyle::Linear:
            return t;
    }
    return t;
}

float CameraBlend::Weight() const {
    // Checked first because a time of 0 counts as a cut and must not reach the division.
    if (_definition.IsCut()) return 1.0f;
    return EvaluateBlend(_definition._style, _elapsed / _definition._time);
}

}  // namespace engine
