/*
 * Edits the save record through SaveDataManager, either filling the three unlocked skin lists from
 * the catalog sizes or replacing the whole record.
 */
#include "game/debug/DebugSaveActions.h"

#include <numeric>

#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace game {

namespace {
// Counts up from 0: a count of 3 gives 0, 1, 2, and 0 gives an empty list.
std::vector<int32_t> AllIndices(size_t count) {
    std::vector<int32_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}
}  // namespace

void DebugSaveActions::UnlockAllSkins() {
    const SkinSetting& skins = *GameSetting::Skin();
    SaveData& data = SaveDataManager::Instance()->Data();
    data.SetUnlockedCharSkins(AllIndices(skins.CharSkins().size()));
    data.SetUnlockedBodySkins(AllIndices(skins.BodySkins().size()));
    data.SetUnlockedCockpitSkins(AllIndices(skins.CockpitSkins().size()));
}

void DebugSaveActions::StartAfresh() {
    SaveDataManager& save = *SaveDataManager::Instance();
    save.DeleteAll();
    // Must follow the deletion, or the old record would be read back.
    save.Load();
}

}  // namespace game
