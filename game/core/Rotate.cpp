/*
 * Scales the step by frame time, so speed doesn't depend on frame rate.
 */
#include "game/core/Rotate.h"

#include "engine/core/Time.h"

namespace game {

void Rotate::Update() {
    GetTransform().Rotate(eulerAngles * speed * engine::Time::DeltaTime());
}

}  // namespace game
