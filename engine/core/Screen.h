#pragma once
// The screen the game draws to: its size in pixels, pixel density and safe area. The
// window sets it; headless runs keep the size they were given (portrait 540 x 1170 by
// default).

#include "engine/math/Math.h"

namespace engine {

struct ScreenRect {
    float x = 0.0f;  // from the left, pixels
    float y = 0.0f;  // from the bottom, pixels
    float width = 0.0f;
    float height = 0.0f;
};

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static ScreenRect SafeArea();  // the whole screen unless a safe area was set

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const ScreenRect& area);
    static void ClearSafeArea();
};

}  // namespace engine
