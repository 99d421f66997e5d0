/*
 * One handler serves three signals and leaves the number in a flag, which the rest of the program
 * polls through QuitSignal.
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace app {

namespace {

volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void RecordQuitSignal(int signal) {
    g_quitSignal = signal;
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = RecordQuitSignal;
    sigemptyset(&action.sa_mask);
    // The reset is per signal: after a SIGINT, a first SIGTERM is still recorded and replaces the
    // number.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int QuitSignal() {
    return g_quitSignal;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace app
