#pragma once
// Moves the keyboard focus on an X server, as a desktop does when the player picks another
// window; kept apart so Xlib's macros stay out of the tests.

#include <string>

namespace e2e_support {

// Gives the focus to the shown top-level window of that title, waiting for it to show;
// false when it did not within the time or the display cannot be opened.
bool FocusWindow(const std::string& display, const std::string& title, double timeoutSeconds);

// Takes the focus from every window; false when the display cannot be opened.
bool FocusNothing(const std::string& display);

}  // namespace e2e_support
