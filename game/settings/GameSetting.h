#pragma once
// The catalog of settings records, loaded once at start-up and shared read-only. The
// level and character records have a creative variant, chosen by the general record's
// IsCreative on every access. The records belong to the asset database; the catalog only
// refers to them (and reads empty once that engine is gone).

#include "game/settings/AttachmentSetting.h"
#include "game/settings/BiomeSetting.h"
#include "game/settings/CharacterSetting.h"
#include "game/settings/CountrySetting.h"
#include "game/settings/GeneralSetting.h"
#include "game/settings/IncrementalsSetting.h"
#include "game/settings/LevelSetting.h"
#include "game/settings/SkinSetting.h"

namespace game {

class GameSetting {
public:
    // Loads every record, in a fixed order; throws ContentError naming the first one that
    // is missing or broken.
    static void LoadSettings();
    static void Reset();  // forgets the records; process reset only

    static GeneralSetting* General();  // loaded afresh by name (not kept) before LoadSettings
    static LevelSetting* Level();
    static CharacterSetting* Character();
    static BiomeSetting* Biome();
    static AttachmentSetting* Attachment();
    static CountrySetting* Country();
    static SkinSetting* Skin();
    static IncrementalsSetting* Incrementals();

    static GeneralSetting* GeneralProd();
    static LevelSetting* LevelProd();
    static LevelSetting* LevelCreative();
    static BiomeSetting* BiomeProd();
    static AttachmentSetting* AttachmentProd();
    static CharacterSetting* CharacterProd();
    static CharacterSetting* CharacterCreative();
    static CountrySetting* CountryProd();
    static SkinSetting* SkinProd();
    static IncrementalsSetting* IncrementalsProd();
};

}  // namespace game
