#pragma once
// The command line of the chopper binary.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    int windowWidth = 540;       // portrait by default; the screen size in every mode
    int windowHeight = 1170;
    bool noRender = false;                  // no window, no GL: a headless simulation
    std::string screenshot;                 // PNGs of screenshotFrames; none when empty
    std::vector<int64_t> screenshotFrames;  // counted from 1, ascending, no repeats
    bool debugPhysics = false;              // draw the physics shapes as lines
    std::string safeArea;                   // "x,y,width,height" in pixels; the whole window when empty
    std::optional<int> quality;             // the rendering quality level, instead of the machine's rating
    std::string record;                     // every touch of the run written as an input script
    std::set<std::string> given;            // the value options the command line set ("--seed", ...)
    bool autoplay = false;                  // the bot plays, touching like a player
    std::optional<int64_t> level;           // start at this level (from 1), picked in the save record
    std::optional<int64_t> levels;          // quit once this many levels have ended
};

enum class ParseResult { Run, ExitOk, ExitError };

// Parses argv into options; on --help or --version prints and asks to exit 0; on a bad
// value (an empty one included) prints one line to stderr and asks to exit 2.
ParseResult ParseOptions(int argc, char** argv, AppOptions& options);

// "540x1170" into a width and height; false (and nothing set) when malformed or out of range.
bool ParseWindowSize(const std::string& text, int& width, int& height);

// "10" or "10,60,120" into frames from 1, sorted without repeats; nothing when malformed.
std::optional<std::vector<int64_t>> ParseFrameList(const std::string& text);

// Where the screenshot of `frame` goes: the file itself when one frame is taken, else
// the frame number before its extension ("shots/run.png" -> "shots/run-60.png").
std::string ScreenshotPath(const AppOptions& options, int64_t frame);

// The scenes of a content folder, by name, sorted; "A, B, C" for messages.
std::vector<std::string> SceneNames(const std::string& contentDir);
std::string SceneList(const std::string& contentDir);

std::string DefaultDataDir();
std::string DefaultContentDir(const char* argv0);

}  // namespace app
