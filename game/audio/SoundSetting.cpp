/*
 * Maps each game moment to its own clip name, handed out by reference to the record's string, so
 * no copy is made.
 */
#include "game/audio/SoundSetting.h"

namespace game {

const std::string& SoundSetting::ClipOf(GameSound sound) const {
    switch (sound) {
        case GameSound::GunShot:
            return _gunShot;
        case GameSound::BulletHit:
            return _bulletHit;
        case GameSound::BlockBreak:
            return _blockBreak;
        case GameSound::CockpitHit:
            return _cockpitHit;
        case GameSound::CoinLanding:
            return _coinLanding;
        case GameSound::ButtonPress:
            return _buttonPress;
        case GameSound::LevelCleared:
            return _levelCleared;
        case GameSound::LevelLost:
            return _levelLost;
    }
    // Reached by a value outside the enum; static, since the returned reference must outlive the
    // call.
    static const std::string none;
    return none;
}

}  // namespace game
