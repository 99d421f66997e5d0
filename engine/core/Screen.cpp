/*
 * Holds the screen values in one function-local ScreenState, which the static getters and setters
 * share for the whole process.
 */
#include "engine/core/Screen.h"

#include <optional>

namespace engine {

namespace {

struct ScreenState {
    int width = 540;
    int height = 1170;
    float dpi = 160.0f;
    std::optional<ScreenRect> safeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}

ScreenRect Screen::SafeArea() {
    const ScreenState& state = State();
    // The fallback is built from the current size on each call, so it follows SetSize. An area
    // that was set stays as given when the size changes.
    return state.safeArea.value_or(
        ScreenRect{0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)});
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
void Screen::SetSafeArea(const ScreenRect& area) {
    State().safeArea = area;
}
void Screen::ClearSafeArea() {
    State().safeArea.reset();
}

}  // namespace engine
