#pragma once
// A line segment for the physics debug view: collider outlines and joint axes.

#include "engine/math/Math.h"

namespace engine {

struct DebugLine {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    Color color{1.0f};
};

}  // namespace engine
