/*
 * Checks a level number against the level settings, then writes it into the save record as both
 * picked level and clear count.
 */
#include "game/autoplay/StartLevel.h"

#include <fmt/format.h>

#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace game {

std::string PickStartLevel(int64_t levelNumber) {
    SaveDataManager* save = SaveDataManager::Instance();
    if (save == nullptr) return "the first scene keeps no progress to pick a level in (start from Launch)";
    const LevelSetting* levels = GameSetting::Level();
    const int64_t count = levels != nullptr ? static_cast<int64_t>(levels->Settings().size()) : 0;
    if (levelNumber < 1 || levelNumber > count)
        return fmt::format("there is no level {}; the levels are 1 to {}", levelNumber, count);
    // Level 3 gives index 2, and also a clear count of 2, since levels 1 and 2 come before it.
    const auto index = static_cast<int32_t>(levelNumber - 1);
    save->Data().SetPickedLevelIndex(index);
    save->Data().SetClearCount(index);
    return "";
}

}  // namespace game
