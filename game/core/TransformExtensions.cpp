/*
 * Reads the three angles, replaces the one the axis indexes (Y is 1) and writes them back.
 */
#include "game/core/TransformExtensions.h"

namespace game::TransformExtensions {

void SetLocalRotation(engine::Transform& transform, ParamType axis, float angle) {
    engine::Vector3 euler = transform.LocalEulerAngles();
    euler[static_cast<int>(axis)] = angle;
    transform.SetLocalEulerAngles(euler);
}

}  // namespace game::TransformExtensions
