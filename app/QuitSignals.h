#pragma once
// SIGINT, SIGTERM and SIGHUP end the run the way closing the window does: the frame loop
// sees the request, the game quits and saves once, and the process exits normally. The
// handler only records the signal; a second one takes its default action, so a game that
// hangs while quitting can still be stopped from the terminal.

namespace app {

void InstallQuitSignals();
int QuitSignal();  // the signal that asked to quit, 0 while none has
const char* SignalName(int signal);

}  // namespace app
