/*
 * Turns argv into a filled AppOptions, or into one line of complaint and an exit. ParseOptions
 * drives the work: CLI11 writes flags and plain strings straight into the struct, while numbers,
 * the window size and the frame list arrive as text and are checked and converted after the parse.
 * Until the end an empty string means that the option was not given, so empty values are refused
 * before the parse and the default folders are filled in last. The scene list and screenshot path
 * helpers are used again by the run itself.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "app/OptionNumbers.h"
#include "engine/core/Application.h"
#include "engine/core/TextValues.h"
#include "engine/ui/SafeArea.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Every option that takes a value; an empty value for any of them is an error, never a
// silent fall back to the default (an empty --frames would make a headless run endless).
const std::set<std::string>& ValueOptions() {
    // Each name must also be registered with the parser in ParseOptions: the loop there asks CLI11
    // for its count, which throws for an option it does not know.
    static const std::set<std::string> names = {
        "--frames",       "--game-seconds", "--frame-dt",  "--seed",       "--data-dir",
        "--content",      "--scene",        "--window",    "--screenshot", "--screenshot-frame",
        "--input-script", "--report",       "--safe-area", "--quality",    "--record",
        "--level",        "--levels"};
    return names;
}

// Looks at the raw arguments and returns the first option given an empty value, or an empty string
// when there is none. Both spellings are covered: in "--frames=" the equals sign is at index 8 of
// 9 characters, so nothing follows it, and in "--frames" "" the next argument is empty. An option
// standing last with no value at all is left for CLI11 to report.
std::string FindEmptyValue(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        if (equals != std::string::npos) {
            const std::string name = argument.substr(0, equals);
            if (ValueOptions().contains(name) && equals + 1 == argument.size()) return name;
        } else if (ValueOptions().contains(argument) && i + 1 < argc && argv[i + 1][0] == '\0') {
            return argument;
        }
    }
    return "";
}

// A folder the run must write into exists, and the path is not a folder itself.
std::string CheckOutputFile(const char* option, const std::string& path) {
    if (fs::is_directory(path)) return std::string(option) + " " + path + ": is a folder";
    // Made absolute first, because a bare name such as "run.json" has an empty parent path, which
    // would not count as a folder.
    const fs::path folder = fs::absolute(path).parent_path();
    if (!fs::is_directory(folder)) return std::string(option) + " " + path + ": no folder " + folder.string();
    return "";
}

// Returns the first problem found, or an empty string. It must run before the defaults are filled
// in: an empty member here means "not given" and skips its check.
std::string CheckOptions(const AppOptions& options, const std::string& window, const std::string& frameList) {
    if (!options.report.empty()) {
        if (std::string bad = CheckOutputFile("--report", options.report); !bad.empty()) return bad;
    }
    if (!options.record.empty()) {
        if (std::string bad = CheckOutputFile("--record", options.record); !bad.empty()) return bad;
    }
    if (!options.screenshot.empty()) {
        if (std::string bad = CheckOutputFile("--screenshot", options.screenshot); !bad.empty()) return bad;
    }
    // Only the verdict counts here; the parsed size is dropped and ParseOptions parses the same
    // text again once all checks have passed.
    if (!window.empty()) {
        int width = 0, height = 0;
        if (!ParseWindowSize(window, width, height))
            return "--window " + engine::Excerpt(window, 40) +
                   ": must be WxH, each from 64 to 8192 (like 540x1170)";
    }
    // ParseOptions later dereferences the result of parsing this same text, which relies on a
    // malformed list being turned away here.
    if (!frameList.empty() && !ParseFrameList(frameList))
        return "--screenshot-frame " + engine::Excerpt(frameList, 40) +
               ": must be frame numbers from 1, one or several separated by commas (like 10,60,120)";
    if (!options.screenshot.empty() && options.noRender)
        return "--screenshot needs rendering; drop --no-render";
    // The run dereferences the parsed safe area without testing it, so this check has to stay
    // ahead of it.
    if (!options.safeArea.empty() && !engine::ParseSafeArea(options.safeArea))
        return "--safe-area " + engine::Excerpt(options.safeArea, 40) +
               ": must be X,Y,W,H: four numbers, X and Y 0 or more, W and H above 0";
    if (options.autoplay && !options.inputScript.empty())
        return "--autoplay and --input-script both touch the screen; give one of them";
    if (!options.inputScript.empty() && fs::is_directory(options.inputScript))
        return "--input-script " + options.inputScript + ": is a folder, not a script";
    // CLI11 has only made sure that the folder exists; the scenes subfolder is what makes it
    // usable as content.
    if (!options.contentDir.empty() && !fs::is_directory(fs::path(options.contentDir) / "scenes"))
        return "--content " + options.contentDir + ": not a content folder (it has no scenes folder)";
    return "";
}

}  // namespace

std::string DefaultDataDir() {
    // A relative XDG_DATA_HOME is ignored, as the saves would otherwise move with the working
    // directory. With HOME=/home/u the next choice is /home/u/.local/share/chopper.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return (fs::path(xdg) / "chopper").string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return (fs::path(home) / ".local" / "share" / "chopper").string();
    }
    return (fs::current_path() / "chopper-data").string();
}

std::string DefaultContentDir(const char* argv0) {
    // An installed binary finds its content relative to itself (so an unpacked package runs
    // wherever it is put); a build tree uses the repository's content folder. The kernel's
    // link names the running file even when it was started through PATH.
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Reached when the link cannot be read, for instance without /proc. A success here clears the
    // error again, so the lookup beside the executable still goes ahead.
    if (error) executable = fs::canonical(fs::path(argv0), error);
    if (!error) {
        // The join may contain ".." steps, which are folded away as text: /opt/a/bin joined with
        // ../share/x would become /opt/a/share/x.
        const fs::path installed =
            (executable.parent_path() / CHOPPER_RELATIVE_CONTENT_DIR).lexically_normal();
        if (fs::is_directory(installed / "scenes")) return installed.string();
    }
    if (fs::is_directory(CHOPPER_SOURCE_CONTENT_DIR)) return CHOPPER_SOURCE_CONTENT_DIR;
    // The last resort is returned without looking whether it exists.
    return CHOPPER_INSTALLED_CONTENT_DIR;
}

std::vector<std::string> SceneNames(const std::string& contentDir) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing scenes folder gives an empty loop instead of an exception,
    // which matters because the help text is built from this list on every start.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(contentDir) / "scenes", error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, so sorting keeps the messages stable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SceneList(const std::string& contentDir) {
    std::string list;
    for (const std::string& name : SceneNames(contentDir))
        list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    // Parsed into locals so that the caller's values stay untouched on failure. Both limits are
    // included: 64x8192 passes, 63x8192 does not.
    if (!engine::ParseSizeText(text, w, h) || w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

std::optional<std::vector<int64_t>> ParseFrameList(const std::string& text) {
    std::vector<int64_t> frames;
    size_t start = 0;
    // The comparison includes the end of the text, so the "10," of a trailing comma still yields
    // an empty item to be judged instead of being dropped. After the last item start is one past
    // the size, which ends the loop.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        int64_t frame = 0;
        if (!engine::ParseWholeNumber(item, frame) || frame < 1) return std::nullopt;
        frames.push_back(frame);
        start = comma + 1;
    }
    // unique removes only neighbours, hence the sort first: 60,10,60 becomes 10,60,60 and then
    // 10,60. The frame loop walks this list with a single index and would stick at a repeated or
    // out of order frame, missing every later one.
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}

std::string ScreenshotPath(const AppOptions& options, int64_t frame) {
    if (options.screenshotFrames.size() <= 1) return options.screenshot;
    const fs::path path(options.screenshot);
    fs::path numbered = path.parent_path() / (path.stem().string() + "-" + std::to_string(frame));
    // Appends to the file name itself; the / operator would make the extension a path component of
    // its own.
    numbered += path.extension();
    return numbered.string();
}

ParseResult ParseOptions(int argc, char** argv, AppOptions& options) {
    // Found before the parse because the help text lists its scenes, and kept as the fallback for
    // a run without --content. The list in the help is therefore that of the default folder.
    const std::string defaultContent = DefaultContentDir(argv[0]);
    CLI::App cli{"chopper: arm a wobbly helicopter and fight through arena phases"};
    cli.set_version_flag("--version", std::string("chopper ") + engine::Application::Version());
    cli.add_flag("--headless", options.headless, "Run without a window");
    // Numbers are taken as text so that ReadOptionNumbers can apply its own ranges and wording;
    // type_name keeps the help showing the real kind. CLI11 holds references to these strings, so
    // they must live until the parse is over.
    OptionNumberTexts numbers;
    cli.add_option("--frames", numbers.frames, "Stop after N frames")->type_name("INT");
    cli.add_option("--game-seconds", numbers.gameSeconds, "Stop after S seconds of game time")
        ->type_name("FLOAT");
    cli.add_option("--frame-dt", numbers.frameDt,
                   "Fixed frame time of headless runs, in seconds (default 1/60)")
        ->type_name("FLOAT");
    cli.add_option("--seed", numbers.seed, "Seed of the game's random generator")->type_name("UINT");
    // default_str is only what the help shows and assigns nothing: dataDir stays empty unless the
    // option is given. The same goes for the other defaults shown this way.
    cli.add_option("--data-dir", options.dataDir, "Where saves, analytics and logs go")
        ->default_str(DefaultDataDir());
    cli.add_option("--content", options.contentDir, "The content folder")
        ->check(CLI::ExistingDirectory)
        ->default_str(defaultContent);
    cli.add_option("--scene", options.scene, "The first scene: " + SceneList(defaultContent))
        ->default_str("Launch");
    cli.add_flag("--send-analytics", options.sendAnalytics,
                 "Send analytics reports in a development build too (release builds always send)");
    cli.add_option("--input-script", options.inputScript,
                   "Replay touches from FILE: lines of \"time action x y\" (down, move, up, cancel)");
    cli.add_option("--record", options.record,
                   "Write every touch of the run to FILE as an input script with the seed; "
                   "--input-script FILE replays the run exactly");
    std::string window;
    cli.add_option("--window", window, "Window size in pixels, WxH; the screen size headless too")
        ->default_str("540x1170");
    cli.add_flag("--no-render", options.noRender, "No window and no GL at all: a headless simulation");
    cli.add_option("--screenshot", options.screenshot,
                   "Write PNGs of frames to FILE (FILE-N.png for frame N when several are taken)");
    std::string frameList;
    cli.add_option("--screenshot-frame", frameList, "The frames --screenshot takes, from 1: N or N,N,...")
        ->default_str("1");
    cli.add_flag("--debug-physics", options.debugPhysics, "Draw the physics shapes as lines");
    cli.add_option(
        "--report", options.report,
        "At exit, write FILE: frames, game seconds, last scene, touches and game event counts (JSON)");
    cli.add_option(
        "--safe-area", options.safeArea,
        "The screen's safe area as X,Y,W,H pixels from the bottom-left (default: the whole window)");
    cli.add_option("--quality", numbers.quality,
                   "Rendering quality level from 0 (lowest) to 3, instead of the one the machine rates")
        ->type_name("INT");
    cli.add_flag(
        "--autoplay", options.autoplay,
        "A bot plays: drags weapons on, presses start, steers the fights, taps through the end windows");
    cli.add_option("--level", numbers.level,
                   "Start at level N (from 1): the save's picked level, with the levels before it cleared")
        ->type_name("INT");
    cli.add_option("--levels", numbers.levels,
                   "Quit once N levels have ended (cleared or lost); the report lists each level")
        ->type_name("INT");
    // Has to come before the parse, after which an empty value looks just like an absent option.
    // It also wins over --help.
    if (const std::string empty = FindEmptyValue(argc, argv); !empty.empty()) {
        std::cerr << "chopper: " << empty << " needs a value, not an empty one (see --help)\n";
        return ParseResult::ExitError;
    }
    // The help and version exceptions derive from ParseError, so their handlers must stay ahead of
    // the general one, or --help would end as an error.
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
    std::string bad = ReadOptionNumbers(numbers, options);
    if (bad.empty()) bad = CheckOptions(options, window, frameList);
    if (!bad.empty()) {
        std::cerr << "chopper: " << bad << " (see --help)\n";
        return ParseResult::ExitError;
    }
    // Comparing with the defaults could not tell this: "--seed 5489" equals the default yet was
    // asked for, and a recorded script must not replace it.
    for (const std::string& name : ValueOptions()) {
        if (cli.count(name) > 0) options.given.insert(name);
    }
    if (!window.empty()) ParseWindowSize(window, options.windowWidth, options.windowHeight);
    options.screenshotFrames = frameList.empty() ? std::vector<int64_t>{1} : *ParseFrameList(frameList);
    // Filled in after the checks, so a default folder is never reported as a bad option.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.contentDir.empty()) options.contentDir = defaultContent;
    return ParseResult::Run;
}

}  // namespace app
