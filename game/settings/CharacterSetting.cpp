/*
 * Binds the three tuning numbers to their stored names, for the normal and the creative record
 * alike.
 */
#include "game/settings/CharacterSetting.h"

namespace game {

void CharacterSetting::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_maxMoveThrust", _maxMoveThrust);
    Field(v, "_maxMoveThrustEnemy", _maxMoveThrustEnemy);
    Field(v, "_bodyChipHealth", _bodyChipHealth);
}

}  // namespace game
