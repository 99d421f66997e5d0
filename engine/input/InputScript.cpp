/*
 * Turns input scripts into touch events and settings, and single touches back into script lines.
 * LoadInputScript reads a file up to the size limit and hands the text to ParseInputScript, which
 * sends "#!" lines to ParseSetting and reads the others as touches. A bad line ends the load with
 * a ContentError, so a caller gets either a whole script or none. Events come out in time order,
 * which lets a player walk them with one index.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"
#include "engine/core/TextValues.h"

namespace engine {

namespace {

bool ParseAction(const std::string& word, TouchAction& action) {
    static const std::pair<const char*, TouchAction> ACTIONS[] = {{"down", TouchAction::Down},
                                                                  {"move", TouchAction::Move},
                                                                  {"up", TouchAction::Up},
                                                                  {"cancel", TouchAction::Cancel}};
    for (const auto& [name, value] : ACTIONS) {
        if (word == name) {
            action = value;
            return true;
        }
    }
    return false;
}

// Checked only by LoadInputScript; text handed straight to ParseInputScript is limited by line
// length alone.
constexpr size_t MAX_SCRIPT_BYTES = 32u << 20;  // hours of touches; /dev/zero is refused
constexpr size_t MAX_LINE_BYTES = 1000;
bool ParseNumber(const std::string& word, double& value) {
    // Infinities and NaN are refused here because NaN would pass the range checks below: every
    // ordered comparison with it is false, so "time < 0" would not catch it.
    return ParseRealNumber(word, value) && std::isfinite(value);
}

// A "#! name value" line; false with `what` set when a known name has a bad value.
bool ParseSetting(const std::vector<std::string>& words, InputScript& script, std::string& what) {
    // A bare "#!" line is accepted and sets nothing.
    if (words.empty()) return true;
    const std::string& name = words[0];
    const std::string value = words.size() == 2 ? words[1] : "";
    if (name == "seed") {
        uint32_t seed = 0;
        // The message is filled in before the check, so it is also set on success; the caller may
        // read it only after a false result. The same holds for the other settings. A name given
        // twice keeps its last value.
        what = "seed must be a whole number from 0 to 4294967295";
        if (!ParseWholeNumber(value, seed)) return false;
        script.seed = seed;
    } else if (name == "frame-dt") {
        double frameDt = 0.0;
        what = "frame-dt must be a number of seconds above 0";
        if (!ParseNumber(value, frameDt) || frameDt <= 0.0) return false;
        script.frameDt = frameDt;
    } else if (name == "screen") {
        ScreenSize size;
        what = "screen must be WxH pixels, each from 64 to 8192";
        if (!ParseSizeText(value, size.width, size.height) || size.width < 64 || size.height < 64 ||
            size.width > 8192 || size.height > 8192)
            return false;
        script.screen = size;
    } else if (name == "frames") {
        int64_t frames = 0;
        what = "frames must be a whole number of frames";
        if (!ParseWholeNumber(value, frames) || frames < 0) return false;
        script.frames = frames;
    }
    return true;
}

}  // namespace

std::string FormatScriptedTouch(const ScriptedTouch& touch) {
    // Indexed by the enum's numeric value, so the order here must match TouchAction. The words
    // must also match those ParseAction knows, or a recording could not be read back.
    static const char* const ACTION_NAMES[] = {"down", "move", "up", "cancel"};
    char line[128];
    int length = std::snprintf(line, sizeof line, "%.6f %s ", touch.time,
                               ACTION_NAMES[static_cast<int>(touch.action)]);
    // Appends the shortest digits that identify the float, then a separator. A down at 1.5 s on
    // (270, 585.5) becomes "1.500000 down 270 585.5" and a newline.
    const auto appendFloat = [&](float value, char after) {
        // Stops short of the buffer's end to leave room for the separator after the number.
        char* const end = line + sizeof line - 2;
        length = static_cast<int>(std::to_chars(line + length, end, value).ptr - line);
        line[length++] = after;
    };
    appendFloat(touch.position.x, ' ');
    appendFloat(touch.position.y, '\n');
    return std::string(line, static_cast<size_t>(length));
}

InputScript ParseInputScript(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline splits at the newline only, so files with Windows line ends leave a carriage
        // return to strip.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > MAX_LINE_BYTES) {
            throw ContentError(fileName + ": line " + std::to_string(lineNumber) + ": longer than " +
                               std::to_string(MAX_LINE_BYTES) + " bytes (\"" + Excerpt(line) + "\")");
        }
        const size_t start = line.find_first_not_of(" \t");
        const bool setting = start != std::string::npos && line.compare(start, 2, "#!") == 0;
        // The text after "#!" is split without the marker, so "#!seed 5" and "#! seed 5" read the
        // same.
        std::istringstream words(setting ? line.substr(start + 2) : line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;)
            parts.push_back(word);
        // Does not return: the code after each call relies on the throw and uses the values as
        // checked.
        const auto fail = [&](const std::string& what) {
            throw ContentError(fileName + ": line " + std::to_string(lineNumber) + ": " + what + " (\"" +
                               Excerpt(line) + "\"; expected " +
                               (setting ? "\"#! name value\")" : "\"time action x y\")"));
        };
        if (setting) {
            if (std::string what; !ParseSetting(parts, script, what)) fail(what);
            continue;
        }
        // Only a '#' that starts the first word makes a comment. In "1 down 2 3 # tap" the extra
        // words count as values, and the line fails with 6 found.
        if (parts.empty() || parts[0][0] == '#') continue;

        if (parts.size() != 4) fail("expected 4 values, found " + std::to_string(parts.size()));
        ScriptedTouch event;
        double x = 0.0;
        double y = 0.0;
        if (!ParseNumber(parts[0], event.time) || event.time < 0.0)
            fail("time must be a number of seconds, 0 or more");
        if (!ParseAction(parts[1], event.action)) fail("action must be down, move, up or cancel");
        if (!ParseNumber(parts[2], x) || !ParseNumber(parts[3], y)) fail("x and y must be numbers of pixels");
        // Equal times are allowed, as several touches of one frame share its time; they keep their
        // file order.
        if (!script.events.empty() && event.time < script.events.back().time) fail("time goes backwards");
        event.position = {static_cast<float>(x), static_cast<float>(y)};
        script.events.push_back(event);
    }
    return script;
}

InputScript LoadInputScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot read the input script");
    // Stop just past the limit, so an endless file is found without reading it all.
    std::string text;
    char chunk[1 << 16];
    // The last read usually comes up short and sets the fail bit, so the loop goes by the byte
    // count, not the stream state. The text can pass the limit by at most one 64 KB chunk before
    // the loop ends.
    while (text.size() <= MAX_SCRIPT_BYTES && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<size_t>(in.gcount()));
    // Reaching the end of the file also leaves the stream failed; only bad() tells a real read
    // error from it.
    if (in.bad()) throw ContentError(path + ": cannot read the input script");
    if (text.size() > MAX_SCRIPT_BYTES) {
        throw ContentError(path + ": the input script is larger than " +
                           std::to_string(MAX_SCRIPT_BYTES >> 20) + " MB");
    }
    return ParseInputScript(text, path);
}

}  // namespace engine
