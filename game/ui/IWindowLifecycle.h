#pragma once
// A window that hears about its fades. The window manager calls these from the fade's
// tween, never inside the call that asked for the fade: Will… when the fade begins
// (after its delay), Did… when it has finished. A window without it is faded by alpha
// alone and its canvas stays enabled.

namespace game {

class IWindowLifecycle {
public:
    virtual ~IWindowLifecycle() = default;
    virtual void WindowWillAppear() = 0;  // the canvas has just been enabled
    virtual void WindowDidAppear() = 0;
    virtual void WindowWillDisappear() = 0;
    virtual void WindowDidDisappear() = 0;  // the canvas is disabled right after
};

}  // namespace game
