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
    // The build window's skin shop button opens the shop; off, the button does nothing.
    bool SkinShopButtonOpensShop() const { return _skinShopButtonOpensShop; }
    void SetSkinShopButtonOpensShop(bool opens) { _skinShopButtonOpensShop = opens; }  // tests

private:
    bool _isCreative = false;
    bool _useFixedEnv = false;
    Biome _fixedEnv = Biome::DefaultArena;
    bool _enabledLog = false;
    bool _skinShopButtonOpensShop = false;
};

}  // namespace game
