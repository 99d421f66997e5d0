#pragma once
// The command line of the chopper binary.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;      // stop after this many frames
    std::optional<double> gameSeconds;  // stop after this much game time
    double frameDt = 1.0 / 60.0;        // frame time of headless runs
    uint32_t seed = 5489u;
    std::string dataDir;  // saves, analytics, logs
    std::string contentDir;
    std::string scene = "Launch";
    bool sendAnalytics = false;  // development builds send analytics reports only when asked
    std::string inputScript;     // touches replayed at game times
    std::string report;          // a JSON summary written at exit; none when empty
    int windowWidth = 540;       // portrait by default
    int windowHeight = 1170;
    bool noRender = false;        // no GL at all: pure simulation
    std::string screenshot;       // a PNG of frame screenshotFrame; none when empty
    int64_t screenshotFrame = 1;  // counted from 1
    bool debugPhysics = false;    // draw the physics shapes as lines
    std::string safeArea;         // "x,y,width,height" in pixels; the whole window when empty
};

enum class ParseResult { Run, ExitOk, ExitError };

// Parses argv into options; on --help or --version prints and asks to exit 0; on a bad
// value prints one line to stderr and asks to exit 2.
ParseResult ParseOptions(int argc, char** argv, AppOptions& options);

// "540x1170" into a width and height; false (and nothing set) when malformed or out of range.
bool ParseWindowSize(const std::string& text, int& width, int& height);

std::string DefaultDataDir();
std::string DefaultContentDir(const char* argv0);

}  // namespace app
