/*
 * Acts as the user of an X display for a program running on it: finds the program's window by
 * title, moves the keyboard focus, and sends it keys, mouse drags and close requests. Each public
 * function opens its own connection and closes it again, so calls can come in any order and share
 * nothing but Xlib's error handler. Those that take a title first wait for such a window to be
 * shown, then act on it. For them, false means that the display did not open or that no such
 * window appeared in time; true does not prove that the program reacted.
 */
#include "XFocus.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace e2e_support {

namespace {

// A window that goes away while we look at it is not an error worth ending the test for.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Xlib ignores the value. What matters is returning at all, since its default handler ends the
    // process.
    return 0;
}

// The error handler belongs to the whole process, not to one connection, and stays in place after
// the connection closes. The result is null when the display cannot be opened; otherwise the
// caller has to close it.
Display* Open(const std::string& display) {
    XSetErrorHandler(IgnoreErrors);
    return XOpenDisplay(display.c_str());
}

// Looks only at direct children of the root window, which is where a program's window sits when no
// window manager wraps it in a frame. Returns 0 when nothing matches.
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
            // The title must match exactly. The window must also be viewable, because X refuses to
            // focus one that is not.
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

// Looks once before checking the clock, so even a timeout of zero finds a window that is already
// shown. After that it looks again every 50 ms.
Window WaitForShown(Display* display, const std::string& title, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    Window window = FindShown(display, title);
    while (window == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window = FindShown(display, title);
    }
    return window;
}

// Only queues the event; the caller has to sync the connection afterwards.
void SendKey(Display* display, Window window, int type, unsigned keycode) {
    XKeyEvent key = {};
    key.type = type;
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = keycode;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&key));
}

// The state says which buttons were down just before the event, so a press carries none and a
// release carries button 1. The parameter counts only for motion: the default means a drag, and 0
// a plain move.
void SendPointer(Display* display, Window window, int type, int x, int y, unsigned state = Button1Mask) {
    XEvent event = {};
    event.type = type;
    if (type == MotionNotify) {
        event.xmotion = {.type = type,
                         .display = display,
                         .window = window,
                         .root = DefaultRootWindow(display),
                         .x = x,
                         .y = y,
                         .state = state,
                         .same_screen = True};
    } else {
        event.xbutton = {.type = type,
                         .display = display,
                         .window = window,
                         .root = DefaultRootWindow(display),
                         .x = x,
                         .y = y,
                         .state = type == ButtonRelease ? Button1Mask : 0u,
                         .button = Button1,
                         .same_screen = True};
    }
    // A motion event reaches a client that selected either all pointer motion or only motion with
    // button 1 held.
    const long mask = type == MotionNotify  ? PointerMotionMask | Button1MotionMask
                      : type == ButtonPress ? ButtonPressMask
                                            : ButtonReleaseMask;
    XSendEvent(display, window, True, mask, &event);
    // Syncing after each event keeps the pauses between drag steps real, instead of letting the
    // events pile up and arrive together.
    XSync(display, False);
}

}  // namespace

bool FocusWindow(const std::string& display, const std::string& title, double timeoutSeconds) {
    Display* connection = Open(display);
    if (connection == nullptr) return false;
    const Window window = WaitForShown(connection, title, timeoutSeconds);
    if (window != 0) {
        XSetInputFocus(connection, window, RevertToNone, CurrentTime);
        XSync(connection, False);
    }
    XCloseDisplay(connection);
    return window != 0;
}

// With the focus on None, the server drops keyboard input until a focus is set again. No window is
// looked for, so true means only that the display opened.
bool FocusNothing(const std::string& display) {
    Display* connection = Open(display);
    if (connection == nullptr) return false;
    XSetInputFocus(connection, None, RevertToNone, CurrentTime);
    XSync(connection, False);
    XCloseDisplay(connection);
    return true;
}

bool PressEscape(const std::string& display, const std::string& title, double timeoutSeconds) {
    Display* connection = Open(display);
    if (connection == nullptr) return false;
    const Window window = WaitForShown(connection, title, timeoutSeconds);
    if (window != 0) {
        XSetInputFocus(connection, window, RevertToNone, CurrentTime);
        // Key codes depend on the server's keyboard mapping, so the code for Escape is looked up
        // on this connection.
        const unsigned keycode = XKeysymToKeycode(connection, XK_Escape);
        SendKey(connection, window, KeyPress, keycode);
        SendKey(connection, window, KeyRelease, keycode);
        XSync(connection, False);
    }
    XCloseDisplay(connection);
    return window != 0;
}

bool CloseWindow(const std::string& display, const std::string& title, double timeoutSeconds) {
    Display* connection = Open(display);
    if (connection == nullptr) return false;
    const Window window = WaitForShown(connection, title, timeoutSeconds);
    if (window != 0) {
        // This is the message a window manager sends when the user clicks the close button: it
        // asks the program to close its window and leaves the program to shut down by itself.
        XClientMessageEvent close = {};
        close.type = ClientMessage;
        close.window = window;
        close.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
        // Format 32 means that the data is read as longs, the l array filled in below.
        close.format = 32;
        close.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
        close.data.l[1] = CurrentTime;
        // With an empty event mask, the message goes to the client that created the window,
        // whatever events it selected.
        XSendEvent(connection, window, False, NoEventMask, reinterpret_cast<XEvent*>(&close));
        XSync(connection, False);
    }
    XCloseDisplay(connection);
    return window != 0;
}

// The drag takes about 20 ms per step plus 20 ms before the release. With steps at 0 there are no
// moves in between, only a press and a release at the end point.
bool DragMouse(const std::string& display, const std::string& title, int fromX, int fromY, int toX, int toY,
               int steps, double timeoutSeconds) {
    Display* connection = Open(display);
    if (connection == nullptr) return false;
    const Window window = WaitForShown(connection, title, timeoutSeconds);
    if (window != 0) {
        // SDL presses where the pointer last moved to, whatever the press event says.
        SendPointer(connection, window, MotionNotify, fromX, fromY, 0);
        SendPointer(connection, window, ButtonPress, fromX, fromY);
        for (int step = 1; step <= steps; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Multiplying before dividing keeps the integer steps even and lands the last one
            // exactly on the target: from 10 to 110 in 4 steps gives 35, 60, 85 and 110.
            SendPointer(connection, window, MotionNotify, fromX + (toX - fromX) * step / steps,
                        fromY + (toY - fromY) * step / steps);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        SendPointer(connection, window, ButtonRelease, toX, toY);
    }
    XCloseDisplay(connection);
    return window != 0;
}

}  // namespace e2e_support
