#pragma once
// Scene names (their places in the build's scene list are SceneNo).

namespace game {

struct SceneName {
    static constexpr const char* LAUNCH = "Launch";
    static constexpr const char* MAIN = "Main";
    static constexpr const char* DEBUG_MENU = "DebugMenu";
    static constexpr const char* SELECT_LANGUAGE = "SelectLanguage";
    static constexpr const char* SELECT_LEVEL = "SelectLevel";
};

}  // namespace game
