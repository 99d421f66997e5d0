#include "game/ui/FixedScale.h"

namespace game {

void FixedScale::Start() {
    defaultScale = GetTransform().LossyScale();
}

void FixedScale::LateUpdate() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 world = transform.LossyScale();
    engine::Vector3 local = transform.LocalScale();
    // A zero axis in the world scale (a parent folded away) cannot be undone; it keeps its local value.
    for (int axis = 0; axis < 3; ++axis)
        if (world[axis] != 0.0f) local[axis] = local[axis] / world[axis] * defaultScale[axis];
    transform.SetLocalScale(local);
}

}  // namespace game
