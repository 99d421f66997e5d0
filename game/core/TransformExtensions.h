#pragma once
// Helpers on transforms.

#include "engine/core/Transform.h"

namespace game::TransformExtensions {

enum class ParamType { X = 0, Y = 1, Z = 2 };

// Replaces one local Euler angle (degrees), keeping the other two as read back.
void SetLocalRotation(engine::Transform& transform, ParamType axis, float angle);

}  // namespace game::TransformExtensions
