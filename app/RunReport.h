#pragma once
// The --report file: one JSON object written at exit, read by later tooling and the
// end-to-end tests:
//   {"frames": 600, "gameSeconds": 10.0, "scene": "Main",
//    "gameEvents": {"StageLoaded": 1, "SuccessCameraInit": 1, ...}}
// gameEvents holds every GameEventType value by name with the times it was raised. A run
// of the chopper sandbox adds "fights": per fight the winner, its game seconds, the killing
// weapon, and per side the blocks built and lost and what its weapons did (bullet strikes,
// strikes that hurt the block struck, block hits, blocks destroyed, damage per weapon).

#include <cstdint>
#include <string>

namespace app {

struct RunSummary {
    int64_t frames = 0;
    double gameSeconds = 0.0;
    std::string scene;  // the active scene at exit
};

std::string FormatRunReport(const RunSummary& summary);
bool WriteRunReport(const std::string& path, const RunSummary& summary);  // false when it cannot be written

}  // namespace app
