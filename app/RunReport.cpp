#include "app/RunReport.h"

#include <fmt/format.h>

#include <fstream>

#include "game/core/InGameEvents.h"

namespace app {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string FormatRunReport(const RunSummary& summary) {
    std::string events;
    for (int value = 0; value < game::EVENT_COUNT<game::GameEventType>; ++value) {
        const auto eventType = static_cast<game::GameEventType>(value);
        events += fmt::format("{}\n    \"{}\": {}", value == 0 ? "" : ",", game::EventName(eventType),
                              game::InGameEvents::RaiseCount(eventType));
    }
    return fmt::format(
        "{{\n  \"frames\": {},\n  \"gameSeconds\": {},\n  \"scene\": {},\n  \"gameEvents\": {{{}\n  }}\n}}\n",
        summary.frames, summary.gameSeconds, Quoted(summary.scene), events);
}

bool WriteRunReport(const std::string& path, const RunSummary& summary) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << FormatRunReport(summary);
    file.close();
    return !file.fail();
}

}  // namespace app
