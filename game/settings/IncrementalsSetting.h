#pragma once
// Upgrade cost tables, one row per upgrade kind. Nothing buys upgrades yet; the record is
// loaded with the others.

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/settings/SettingEnums.h"
#include "game/settings/SettingRecord.h"

namespace game {

class UpgradeInfo {
public:
    void VisitFields(engine::FieldVisitor& v);

    game::UpgradeType UpgradeType() const { return _upgradeType; }
    engine::Sprite* IconSprite() const { return _iconSprite.Get(); }
    const std::vector<int32_t>& UpgradeCosts() const { return _upgradeCosts; }  // coins per step, in order

private:
    game::UpgradeType _upgradeType = game::UpgradeType::DefaultWeight;
    engine::Handle<engine::Sprite> _iconSprite;
    std::vector<int32_t> _upgradeCosts;
};

class IncrementalsSetting final : public engine::Record {
public:
    CHOPPER_RECORD(IncrementalsSetting)
    static constexpr const char* RESOURCE_NAME = "IncrementalsSetting";
    static IncrementalsSetting* Load() { return LoadSettingRecord<IncrementalsSetting>(RESOURCE_NAME); }

    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_info", _info); }

    const std::vector<UpgradeInfo>& Info() const { return _info; }
    const UpgradeInfo& GetInfo(UpgradeType target) const;  // first match, else the first row

private:
    std::vector<UpgradeInfo> _info;
};

}  // namespace game
