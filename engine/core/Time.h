#pragma once
// Game time. Scaled time drives updates, waits, tweens and physics; unscaled time is the
// frame's real length (in headless runs, the fixed frame time). Inside FixedUpdate and the
// physics callbacks DeltaTime() is the fixed step.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // unscaled seconds since start
    double fixedTime = 0.0;     // scaled time of the last fixed step
    double accumulator = 0.0;   // scaled time not yet consumed by fixed steps
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);  // clamped at 0
    static float GameTime();                // scaled seconds since start
    static float UnscaledTime();
    static float RealtimeSinceStartup() { return UnscaledTime(); }
    static uint64_t FrameCount();
    static bool InFixedStep();
};

}  // namespace engine
