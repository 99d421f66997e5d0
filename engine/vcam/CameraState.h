#pragma once
// What a virtual camera hands the real camera: a pose and a lens.

#include "engine/math/Math.h"

namespace engine {

struct CameraLens {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    CameraLens lens;
};

// t in 0..1: position and lens straight, rotation the short way round.
CameraState LerpCameraState(const CameraState& from, const CameraState& to, float t);

}  // namespace engine
