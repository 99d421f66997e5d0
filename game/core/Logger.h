#pragma once
// The game's diagnostic log: writes to the engine log in development builds only, with
// the level's prefix ("<color=#0080ff>[INFO]</color> ..."). The colour tags are console
// rich text and are written as they stand. A message is anything with a text form.

#include <fmt/format.h>

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

namespace game {

class Logger {
public:
    template <class T>
    static void Info(const T& message) {
        Write(engine::LogLevel::Info, ToText(message));
    }
    template <class T>
    static void Warning(const T& message) {
        Write(engine::LogLevel::Warning, ToText(message));
    }
    template <class T>
    static void Error(const T& message) {
        Write(engine::LogLevel::Error, ToText(message));
    }

private:
    static void Write(engine::LogLevel level, std::string_view text);

    template <class T>
    static std::string ToText(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", message);
        } else {
            std::ostringstream text;
            text << message;
            return text.str();
        }
    }
};

}  // namespace game
