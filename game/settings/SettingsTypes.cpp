/*
 * Registers the settings record types and ties the settings catalog to the process reset.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "game/settings/GameSetting.h"

namespace game {

void RegisterSettingsTypes(engine::TypeRegistry& registry) {
    registry.RegisterRecord<GeneralSetting>();
    registry.RegisterRecord<LevelSetting>();
    registry.RegisterRecord<CharacterSetting>();
    registry.RegisterRecord<BiomeSetting>();
    registry.RegisterRecord<AttachmentSetting>();
    registry.RegisterRecord<CountrySetting>();
    registry.RegisterRecord<SkinSetting>();
    registry.RegisterRecord<IncrementalsSetting>();
    // Without this hook a process reset would leave the catalog's handles from before the reset in
    // place, as the catalog is a static that outlives it.
    engine::AddProcessResetHook(&GameSetting::Reset);
}

}  // namespace game
