/*
 * Rejects a level list with no levels or with a level lacking phases, then picks levels by clear
 * count.
 */
#include "game/settings/LevelSetting.h"

#include <algorithm>

namespace game {

void LevelSetting::OnLoaded() {
    RequireRows(_settings, "LevelSetting._settings");
    for (size_t i = 0; i < _settings.size(); ++i) {
        if (_settings[i].Phases().empty()) {
            throw engine::ContentError("LevelSetting._settings[" + std::to_string(i) +
                                       "]._phases: a level needs at least one phase");
        }
    }
}

const LevelInfo& LevelSetting::LevelFor(int32_t clearCount) const {
    const auto last = static_cast<int32_t>(_settings.size()) - 1;
    // With 3 levels, last is 2: a count of 5 gives index 2 and -1 gives 0. std::clamp needs last
    // to be at least 0, which the row check in OnLoaded ensures.
    return _settings.at(static_cast<size_t>(std::clamp(clearCount, 0, last)));
}

}  // namespace game
