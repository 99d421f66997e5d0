#pragma once
// Plays the desktop on an X server: moves the keyboard focus as when the player picks
// another window, presses Escape in a window, and clicks a window's close button; kept
// apart so Xlib's macros stay out of the tests.

#include <string>

namespace e2e_support {

// Gives the focus to the shown top-level window of that title, waiting for it to show;
// false when it did not within the time or the display cannot be opened.
bool FocusWindow(const std::string& display, const std::string& title, double timeoutSeconds);

// Takes the focus from every window; false when the display cannot be opened.
bool FocusNothing(const std::string& display);

// Sends the shown window of that title a press and release of Escape, or the window
// manager's close request; false when no such window showed within the time.
bool PressEscape(const std::string& display, const std::string& title, double timeoutSeconds);
bool CloseWindow(const std::string& display, const std::string& title, double timeoutSeconds);

// Drags the left mouse button across the shown window of that title, in window pixels
// from its top-left: a press, `steps` moves a few milliseconds apart, a release.
bool DragMouse(const std::string& display, const std::string& title, int fromX, int fromY, int toX, int toY,
               int steps, double timeoutSeconds);

}  // namespace e2e_support
