#pragma once
// An Xvfb X server on a display number it picks itself, so end-to-end tests can run the
// game in a real window on a machine without a screen. Stopped when destroyed.

#include <sys/types.h>

#include <string>

namespace testing_support {

class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);  // waits a few seconds at most for the server
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Started() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }    // ":N", for DISPLAY
    const std::string& Error() const { return _error; }  // why it did not start

private:
    pid_t _server = -1;
    std::string _name;
    std::string _error;
};

}  // namespace testing_support
