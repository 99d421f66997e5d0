#pragma once
// The level list: each level is its phases, in the order they are laid out and played.

#include <vector>

#include "game/settings/SettingEnums.h"
#include "game/settings/SettingRecord.h"

namespace game {

class LevelInfo {
public:
    void VisitFields(engine::FieldVisitor& v) { Field(v, "_phases", _phases); }
    const std::vector<BattlePhaseType>& Phases() const { return _phases; }

private:
    std::vector<BattlePhaseType> _phases;
};

class LevelSetting final : public engine::Record {
public:
    CHOPPER_RECORD(LevelSetting)
    static constexpr const char* RESOURCE_NAME = "LevelSetting";
    static constexpr const char* CREATIVE_RESOURCE_NAME = "LevelSettingCreative";
    static LevelSetting* Load() { return LoadSettingRecord<LevelSetting>(RESOURCE_NAME); }
    static LevelSetting* LoadCreative() { return LoadSettingRecord<LevelSetting>(CREATIVE_RESOURCE_NAME); }

    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_settings", _settings); }
    void OnLoaded() override;  // at least one level, each with at least one phase

    const std::vector<LevelInfo>& Settings() const { return _settings; }
    // The level played after `clearCount` clears: past the last, the last again.
    const LevelInfo& LevelFor(int32_t clearCount) const;

private:
    std::vector<LevelInfo> _settings;
};

}  // namespace game
