#pragma once
// General switches of the build.

#include "game/settings/SettingEnums.h"
#include "game/settings/SettingRecord.h"

namespace game {

class GeneralSetting final : public engine::Record {
public:
    CHOPPER_RECORD(GeneralSetting)
    static constexpr const char* RESOURCE_NAME = "GeneralSetting";
    static GeneralSetting* Load() { return LoadSettingRecord<GeneralSetting>(RESOURCE_NAME); }

    void VisitFields(engine::FieldVisitor& v) override;

    bool IsCreative() const { return _isCreative; }  // creative records, templates and presentation
    void SetIsCreative(bool creative) { _isCreative = creative; }  // debug tools and tests
    bool UseFixedEnv() const { return _useFixedEnv; }
    Biome FixedEnv() const { return _fixedEnv; }
    bool EnabledLog() const { return _enabledLog; }  // read by nothing: the build type rules logging

private:
    bool _isCreative = false;
    bool _useFixedEnv = false;
    Biome _fixedEnv = Biome::DefaultArena;
    bool _enabledLog = false;
};

}  // namespace game
