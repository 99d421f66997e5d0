#pragma once
// The windows of the main scene. The window manager drives eight of them; the two
// template values have no window behind them and calls naming them do nothing.

#include <cstdint>

#include "engine/core/Fields.h"

namespace game {

enum class WindowType : int32_t {
    BuildPhase = 0,
    Playing,
    Setting,
    SkinShop,
    Result,
    TemplateResult,
    Failed,
    TemplateFailed,
    DebugButton,
    DebugMenu,
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::WindowType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {
            "BuildPhase",     "Playing", "Setting",        "SkinShop",    "Result",
            "TemplateResult", "Failed",  "TemplateFailed", "DebugButton", "DebugMenu"};
        return names;
    }
};
}  // namespace engine
