#pragma once
// What a run did, for the --report file and the line a headless run prints at its end.
//
// The --report file is one JSON object written at exit, read by later tooling and the
// end-to-end tests:
//   {"frames": 600, "gameSeconds": 10.0, "scene": "Main", "screen": [540, 1170], "seed": 5489,
//    "touches": {"began": 2, "ended": 1, "cancelled": 1},
//    "poseHash": "3c9a0f1e5b7d2a64", "bodies": 41,
//    "inputEvents": {"BeginTouch": 2, "EndTouch": 1},
//    "gameEvents": {"StageLoaded": 1, "SuccessCameraInit": 1, ...}}
// touches counts what the frames saw; inputEvents and gameEvents hold every value of the
// game's InputEventType and GameEventType by name with the times it was raised. poseHash
// fingerprints the final pose of every rigid body (engine/physics/PoseHash.h): a replay of
// a recorded run ends with the same hash and the same report. A run of
// the chopper sandbox adds "fights": per fight the winner, its game seconds, the killing
// weapon, and per side the blocks built and lost and what its weapons did (bullet strikes,
// strikes that hurt the block struck, block hits, blocks destroyed, damage per weapon).
// A run that played levels adds "levels": per level, in order, the level number, whether
// it ended and was cleared, the phases won and its game seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/PoseHash.h"
#include "game/autoplay/LevelLog.h"

namespace app {

struct RunSummary {
    int64_t frames = 0;
    double gameSeconds = 0.0;
    std::string scene;  // the active scene at exit
    int screenWidth = 0;
    int screenHeight = 0;
    uint32_t seed = 0;
    engine::TouchCounts touches;
    engine::PoseHash poses;
    std::vector<game::LevelResult> levels;
};

std::string FormatRunReport(const RunSummary& summary);
bool WriteRunReport(const std::string& path, const RunSummary& summary);  // false when it cannot be written

// "chopper: 600 frames, 10.00 game seconds, last scene Main, deaths: player 0, enemy 1"
std::string FormatSummaryLine(const RunSummary& summary);

}  // namespace app
