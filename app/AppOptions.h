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
};

enum class ParseResult { Run, ExitOk, ExitError };

// Parses argv into options; on --help or --version prints and asks to exit 0; on a bad
// value prints one line to stderr and asks to exit 2.
ParseResult ParseOptions(int argc, char** argv, AppOptions& options);

std::string DefaultDataDir();
std::string DefaultContentDir(const char* argv0);

}  // namespace app
