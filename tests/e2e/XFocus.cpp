#include "XFocus.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace e2e_support {

namespace {

// A window that goes away while we look at it is not an error worth ending the test for.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

Display* Open(const std::string& display) {
    XSetErrorHandler(IgnoreErrors);
    return XOpenDisplay(display.c_str());
}

Window FindShown(Display* display, const std::string& title) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (title == name && XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                found = children[i];
            }
            XFree(name);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

bool FocusWindow(const std::string& display, const std::string& title, double timeoutSeconds) {
    Display* connection = Open(display);
    if (connection == nullptr) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    Window window = FindShown(connection, title);
    while (window == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window = FindShown(connection, title);
    }
    if (window != 0) {
        XSetInputFocus(connection, window, RevertToNone, CurrentTime);
        XSync(connection, False);
    }
    XCloseDisplay(connection);
    return window != 0;
}

bool FocusNothing(const std::string& display) {
    Display* connection = Open(display);
    if (connection == nullptr) return false;
    XSetInputFocus(connection, None, RevertToNone, CurrentTime);
    XSync(connection, False);
    XCloseDisplay(connection);
    return true;
}

}  // namespace e2e_support
