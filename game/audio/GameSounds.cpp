/*
 * Game events and button presses both end in the static Play, which checks the sound switch and
 * then the map afresh on each call.
 */
#include "game/audio/GameSounds.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundSetting.h"
#include "game/core/InGameEvents.h"
#include "game/save/SaveDataManager.h"

namespace game {

void GameSounds::Play(GameSound sound) {
    SaveDataManager* save = SaveDataManager::Instance();
    // Without a save manager the sound still plays; it takes one with sounds off to mute it.
    if (save != nullptr && !save->Data().SoundsEnabled()) return;
    const SoundSetting* map = SoundSetting::Load();
    if (map == nullptr || map->ClipOf(sound).empty()) return;
    engine::Audio::Play(map->ClipOf(sound), map->Volume());
}

void GameSounds::Awake() {
    InGameEvents::Subscribe(this);
    // The lambda captures nothing, as Play is static, so it holds no pointer to this component.
    engine::Button::SetAnyPressListener([] { Play(GameSound::ButtonPress); });
}

void GameSounds::OnDestroy() {
    engine::Button::SetAnyPressListener(nullptr);
    InGameEvents::Dispose(this);
}

void GameSounds::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::PlayerDeath:
        // Either side's death makes the same sound.
        case GameEventType::EnemyDeath:
            Play(GameSound::CockpitHit);
            break;
        case GameEventType::CoinPicked:
            Play(GameSound::CoinLanding);
            break;
        default:
            break;
    }
}

}  // namespace game
