/*
 * SoundSetting goes in as a record, being loaded data, and GameSounds as a component.
 */
#include "game/audio/AudioTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundSetting.h"

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& registry) {
    registry.RegisterRecord<SoundSetting>();
    registry.RegisterComponent<GameSounds>();
}

}  // namespace game
