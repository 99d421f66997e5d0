/*
 * Binds an upgrade row to its stored field names and finds the row for an upgrade kind.
 */
#include "game/settings/IncrementalsSetting.h"

namespace game {

void UpgradeInfo::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_upgradeType", _upgradeType);
    Field(v, "_iconSprite", _iconSprite);
    Field(v, "_upgradeCosts", _upgradeCosts);
}

// The record has no row check on loading, so an empty list is first noticed here, as
// std::out_of_range.
const UpgradeInfo& IncrementalsSetting::GetInfo(UpgradeType target) const {
    return FirstMatchOrFirst(_info, [target](const UpgradeInfo& row) { return row.UpgradeType() == target; });
}

}  // namespace game
