#include "engine/input/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"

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

constexpr size_t MAX_SCRIPT_BYTES = 32u << 20;  // hours of touches; /dev/zero is refused
constexpr size_t MAX_LINE_BYTES = 1000;
constexpr size_t EXCERPT_CHARS = 60;

// A short, printable copy of a line for a message: control and other bytes as \xNN, cut
// with "..." past EXCERPT_CHARS.
std::string Excerpt(const std::string& line) {
    std::string excerpt;
    for (size_t i = 0; i < line.size() && i < EXCERPT_CHARS; ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            excerpt += static_cast<char>(byte);
        } else {
            static const char HEX[] = "0123456789abcdef";
            excerpt += {'\\', 'x', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    if (line.size() > EXCERPT_CHARS) excerpt += "...";
    return excerpt;
}

bool ParseNumber(const std::string& word, double& value) {
    std::istringstream in(word);
    in >> value;
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

}  // namespace

InputScript ParseInputScript(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > MAX_LINE_BYTES) {
            throw ContentError(fileName + ": line " + std::to_string(lineNumber) + ": longer than " +
                               std::to_string(MAX_LINE_BYTES) + " bytes (\"" + Excerpt(line) + "\")");
        }
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;)
            parts.push_back(word);
        if (parts.empty() || parts[0][0] == '#') continue;

        const auto fail = [&](const std::string& what) {
            throw ContentError(fileName + ": line " + std::to_string(lineNumber) + ": " + what + " (\"" +
                               Excerpt(line) + "\"; expected \"time action x y\")");
        };
        if (parts.size() != 4) fail("expected 4 values, found " + std::to_string(parts.size()));
        ScriptedTouch event;
        double x = 0.0;
        double y = 0.0;
        if (!ParseNumber(parts[0], event.time) || event.time < 0.0)
            fail("time must be a number of seconds, 0 or more");
        if (!ParseAction(parts[1], event.action)) fail("action must be down, move, up or cancel");
        if (!ParseNumber(parts[2], x) || !ParseNumber(parts[3], y)) fail("x and y must be numbers of pixels");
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
    while (text.size() <= MAX_SCRIPT_BYTES && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) throw ContentError(path + ": cannot read the input script");
    if (text.size() > MAX_SCRIPT_BYTES) {
        throw ContentError(path + ": the input script is larger than " +
                           std::to_string(MAX_SCRIPT_BYTES >> 20) + " MB");
    }
    return ParseInputScript(text, path);
}

}  // namespace engine
