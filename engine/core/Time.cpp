/*
 * Answers time queries from the current engine's TimeState, switching delta and game time to the
 * fixed clock during a fixed step so the same calls suit both kinds of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
const TimeState& State() {
    return Engine::Instance().GetTime();
}
}  // namespace

float Time::DeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Instance().GetTime().timeScale = std::max(0.0f, scale);
}
float Time::GameTime() {
    // The clocks are kept as doubles and narrowed only on return, so float rounding does not build
    // up in them.
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
uint64_t Time::FrameCount() {
    return State().frameCount;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

}  // namespace engine
