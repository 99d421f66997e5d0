#pragma once
// Delayed calls owned by a component: they run as the component's routines, so a call is
// dropped when the component's object is deactivated or destroyed before it is due, and
// never starts on an inactive object. Nothing cancels a pending call.

#include <functional>

#include "engine/core/Component.h"

namespace game::ComponentExtensions {

// Calls action once after `delay` seconds of scaled time; at the earliest on the next frame.
void ExecWithDelay(engine::Component& component, float delay, std::function<void()> action);
// Calls action once on the next frame.
void ExecNextFrame(engine::Component& component, std::function<void()> action);

}  // namespace game::ComponentExtensions
