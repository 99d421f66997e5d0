/*
 * Forks an Xvfb server and learns its display number through a pipe: the server inherits the write
 * end, and the constructor reads up to the newline, a timeout or end of file. It leaves either a
 * name or an error set, and the destructor ends the server.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace testing_support {

namespace {

constexpr int START_TIMEOUT_MS = 10000;

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int pipeEnds[2] = {-1, -1};
    if (pipe(pipeEnds) != 0) {
        _error = "cannot make a pipe for Xvfb";
        return;
    }
    _server = fork();
    if (_server == 0) {
        close(pipeEnds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(pipeEnds[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // -displayfd: the server takes the first free display and writes its number here.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent kept this end open, a server that died would cause no end of file, and only
    // the timeout would end the wait.
    close(pipeEnds[1]);
    if (_server < 0) {
        close(pipeEnds[0]);
        _error = "cannot fork for Xvfb";
        return;
    }
    std::string number;
    pollfd reader{pipeEnds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
    while (number.empty() || number.back() != '\n') {
        // Worked out again for each byte, so the whole number shares one deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&reader, 1, static_cast<int>(left.count())) <= 0) {
            _error = "Xvfb did not name its display within " + std::to_string(START_TIMEOUT_MS / 1000) + " s";
            break;
        }
        char c = 0;
        if (read(pipeEnds[0], &c, 1) != 1) {
            _error = "Xvfb exited before naming its display (is it installed?)";
            break;
        }
        number += c;
    }
    close(pipeEnds[0]);
    // Drops the newline: "99\n" becomes ":99".
    if (_error.empty()) _name = ":" + number.substr(0, number.size() - 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    int status = 0;
    // Allows up to 100 x 20 ms, about 2 s, for a normal exit.
    for (int i = 0; i < 100 && waitpid(_server, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // If the loop already reaped the server this returns -1, not 0, so its old process id is not
    // signalled.
    if (waitpid(_server, &status, WNOHANG) == 0) {
        kill(_server, SIGKILL);
        waitpid(_server, &status, 0);
    }
}

}  // namespace testing_support
