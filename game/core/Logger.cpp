/*
 * Drops messages outside development builds and otherwise adds the level's prefix before passing
 * them to the engine log.
 */
#include "game/core/Logger.h"

#include "engine/core/Application.h"

namespace game {

namespace {
constexpr std::string_view INFO_FORMAT = "<color=#0080ff>[INFO]</color> {0}";
constexpr std::string_view WARNING_FORMAT = "<color=yellow>[WARNING]</color> {0}";
constexpr std::string_view ERROR_FORMAT = "<color=red>[ERROR]</color> {0}";
}  // namespace

void Logger::Write(engine::LogLevel level, std::string_view text) {
    if (!engine::Application::IsDevelopmentBuild()) return;
    // Any level other than Info and Warning takes the error prefix.
    const std::string_view format = level == engine::LogLevel::Info      ? INFO_FORMAT
                                    : level == engine::LogLevel::Warning ? WARNING_FORMAT
                                                                         : ERROR_FORMAT;
    // The format is chosen at run time, hence fmt::runtime. The text is an argument, so braces in
    // it are printed unchanged.
    engine::Log::Write(level, fmt::format(fmt::runtime(format), text));
}

}  // namespace game
