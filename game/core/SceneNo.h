#pragma once
// Places of the scenes in the build's scene list (names in SceneName).

namespace game {

struct SceneNo {
    static constexpr int LAUNCH = 0;
    static constexpr int MAIN = 1;
    static constexpr int DEBUG_MENU = 2;
    static constexpr int SELECT_LANGUAGE = 3;
    static constexpr int SELECT_LEVEL = 4;
};

}  // namespace game
