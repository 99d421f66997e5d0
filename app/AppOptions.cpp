#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/ui/SafeArea.h"

namespace app {

namespace fs = std::filesystem;

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return (fs::path(xdg) / "chopper").string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return (fs::path(home) / ".local" / "share" / "chopper").string();
    }
    return (fs::current_path() / "chopper-data").string();
}

std::string DefaultContentDir(const char* argv0) {
    // An installed binary finds share/chopper/content beside its prefix; a build tree
    // uses the repository's content folder.
    std::error_code error;
    const fs::path executable = fs::canonical(fs::path(argv0), error);
    if (!error) {
        const fs::path installed = executable.parent_path().parent_path() / "share" / "chopper" / "content";
        if (fs::is_directory(installed)) return installed.string();
    }
    if (fs::is_directory(CHOPPER_SOURCE_CONTENT_DIR)) return CHOPPER_SOURCE_CONTENT_DIR;
    return CHOPPER_INSTALLED_CONTENT_DIR;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char separator = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &separator, &h, &rest) != 3) return false;
    if ((separator != 'x' && separator != 'X') || w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

ParseResult ParseOptions(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"chopper: arm a wobbly helicopter and fight through arena phases"};
    cli.set_version_flag("--version", std::string("chopper ") + engine::Application::Version());
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Stop after N frames");
    cli.add_option("--game-seconds", options.gameSeconds, "Stop after S seconds of game time");
    cli.add_option("--frame-dt", options.frameDt,
                   "Fixed frame time of headless runs, in seconds (default 1/60)");
    cli.add_option("--seed", options.seed, "Seed of the game's random generator");
    cli.add_option("--data-dir", options.dataDir, "Where saves, analytics and logs go")
        ->default_str(DefaultDataDir());
    cli.add_option("--content", options.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", options.scene, "The first scene")->default_str("Launch");
    cli.add_flag("--send-analytics", options.sendAnalytics,
                 "Send analytics reports in a development build too (release builds always send)");
    cli.add_option("--input-script", options.inputScript,
                   "Replay touches from FILE: lines of \"time action x y\" (down, move, up, cancel)");
    std::string window;
    cli.add_option("--window", window, "Window size in pixels, WxH (default 540x1170)");
    cli.add_flag("--no-render", options.noRender, "Skip drawing entirely (no GL)");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of a frame to FILE");
    cli.add_option("--screenshot-frame", options.screenshotFrame,
                   "The frame --screenshot takes, from 1 (default 1)");
    cli.add_flag("--debug-physics", options.debugPhysics, "Draw the physics shapes as lines");
    cli.add_option("--report", options.report,
                   "At exit, write FILE: frames run, game seconds, last scene and game event counts (JSON)");
    cli.add_option(
        "--safe-area", options.safeArea,
        "The screen's safe area as X,Y,W,H pixels from the bottom-left (default: the whole window)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        std::cout << cli.help();
        return ParseResult::ExitOk;
    } catch (const CLI::CallForVersion&) {
        std::cout << "chopper " << engine::Application::Version() << "\n";
        return ParseResult::ExitOk;
    } catch (const CLI::ParseError& error) {
        std::cerr << "chopper: " << error.what() << " (see --help)\n";
        return ParseResult::ExitError;
    }
    const char* bad = nullptr;
    if (options.frames && *options.frames < 0) bad = "--frames must be 0 or more";
    if (options.gameSeconds && !(*options.gameSeconds >= 0.0)) bad = "--game-seconds must be 0 or more";
    if (!(options.frameDt >= 1e-4 && options.frameDt <= 1.0 / 3.0))
        bad = "--frame-dt must be between 0.0001 and 0.333";
    std::string badReport;
    if (!options.report.empty()) {
        const fs::path folder = fs::absolute(options.report).parent_path();
        if (!fs::is_directory(folder))
            badReport = "--report " + options.report + ": no folder " + folder.string();
        if (fs::is_directory(options.report)) badReport = "--report " + options.report + ": is a folder";
        if (!badReport.empty()) bad = badReport.c_str();
    }
    if (!window.empty() && !ParseWindowSize(window, options.windowWidth, options.windowHeight)) {
        bad = "--window must be WxH, each from 64 to 8192 (like 540x1170)";
    }
    if (options.screenshotFrame < 1) bad = "--screenshot-frame must be 1 or more";
    if (!options.screenshot.empty() && options.noRender)
        bad = "--screenshot needs rendering; drop --no-render";
    if (!options.safeArea.empty() && !engine::ParseSafeArea(options.safeArea))
        bad = "--safe-area must be X,Y,W,H: four numbers, X and Y 0 or more, W and H above 0";
    if (bad != nullptr) {
        std::cerr << "chopper: " << bad << " (see --help)\n";
        return ParseResult::ExitError;
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.contentDir.empty()) options.contentDir = DefaultContentDir(argv[0]);
    return ParseResult::Run;
}

}  // namespace app
