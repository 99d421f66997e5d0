#pragma once
// The layer under InputManager that hides whether presses come from a touch screen (the
// first touch) or from a desktop mouse (the left button). Phones read touches; every
// other platform reads the mouse.

#include <cstdint>

#include "engine/math/Math.h"

namespace game {

enum class SATouchPhase : int32_t {
    None = -1,
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4
};

class SATouchInfo {
public:
    static SATouchPhase GetPhase();             // mouse: Began/Moved (held, never Stationary)/Ended/None
    static engine::Vector3 GetPosition();       // pixels, z = 0; zero without a press
    static engine::Vector3 GetDeltaPosition();  // mouse: since the last call with a press

    static bool IsEditor();  // mouse mode
    static void Reset();     // forget the platform and the mouse position; process reset

private:
    static void SetUp();

    inline static bool _setUp = false;
    inline static bool _isAndroid = false;
    inline static bool _isIOS = false;
    inline static bool _isEditor = false;
    inline static engine::Vector3 _prebPosition{0.0f};  // mouse position for the next delta
};

}  // namespace game
