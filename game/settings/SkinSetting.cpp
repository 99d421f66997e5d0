/*
 * Passes the visitor each stored member under a key spelled like the member, the two numbers
 * before the three skin lists.
 */
#include "game/settings/SkinSetting.h"

namespace game {

void SkinSetting::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_giftProgressValue", _giftProgressValue);
    Field(v, "_charUnlockCost", _charUnlockCost);
    Field(v, "_charSkins", _charSkins);
    Field(v, "_bodySkins", _bodySkins);
    Field(v, "_cockpitSkins", _cockpitSkins);
}

}  // namespace game
