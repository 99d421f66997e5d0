#pragma once
// The sound map: which file of content/sounds each moment of the game plays, and how
// loud the effects are. A designer swaps a sound by naming another file here.

#include <algorithm>
#include <string>

#include "game/audio/GameSound.h"
#include "game/settings/SettingRecord.h"

namespace game {

class SoundSetting final : public engine::Record {
public:
    CHOPPER_RECORD(SoundSetting)
    static constexpr const char* RESOURCE_NAME = "SoundSetting";
    static SoundSetting* Load() { return LoadSettingRecord<SoundSetting>(RESOURCE_NAME); }

    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_volume", _volume);
        Field(v, "_gunShot", _gunShot);
        Field(v, "_bulletHit", _bulletHit);
        Field(v, "_blockBreak", _blockBreak);
        Field(v, "_cockpitHit", _cockpitHit);
        Field(v, "_coinLanding", _coinLanding);
        Field(v, "_buttonPress", _buttonPress);
        Field(v, "_levelCleared", _levelCleared);
        Field(v, "_levelLost", _levelLost);
    }

    float Volume() const { return std::clamp(_volume, 0.0f, 1.0f); }
    const std::string& ClipOf(GameSound sound) const;  // empty: that moment is silent

private:
    float _volume = 0.6f;
    std::string _gunShot = "GunShot";
    std::string _bulletHit = "BulletHit";
    std::string _blockBreak = "BlockBreak";
    std::string _cockpitHit = "CockpitHit";
    std::string _coinLanding = "CoinLanding";
    std::string _buttonPress = "ButtonPress";
    std::string _levelCleared = "LevelCleared";
    std::string _levelLost = "LevelLost";
};

}  // namespace game
