/*
 * Binds the general switches to their stored names, among them the creative flag that steers
 * GameSetting's choice of level and character records.
 */
#include "game/settings/GeneralSetting.h"

namespace game {

void GeneralSetting::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_isCreative", _isCreative);
    Field(v, "_useFixedEnv", _useFixedEnv);
    Field(v, "_fixedEnv", _fixedEnv);
    Field(v, "_enabledLog", _enabledLog);
    Field(v, "_skinShopButtonOpensShop", _skinShopButtonOpensShop);
}

}  // namespace game
