/*
 * Holds the tuning numbers for thrust and block health. One class serves two records with the same
 * fields, told apart only by the resource name they are loaded under; GameSetting::Character()
 * picks between them.
 */
#pragma once
// Movement and durability of every chopper.

#include "game/settings/SettingRecord.h"

namespace game {

class CharacterSetting final : public engine::Record {
public:
    CHOPPER_RECORD(CharacterSetting)
    static constexpr const char* RESOURCE_NAME = "CharacterSetting";
    static constexpr const char* CREATIVE_RESOURCE_NAME = "CharacterSettingCreative";
    static CharacterSetting* Load() { return LoadSettingRecord<CharacterSetting>(RESOURCE_NAME); }
    // Null when the build lacks the creative record; GameSetting::LoadSettings turns that null
    // into a ContentError, even if creative mode is off.
    static CharacterSetting* LoadCreative() {
        return LoadSettingRecord<CharacterSetting>(CREATIVE_RESOURCE_NAME);
    }

    void VisitFields(engine::FieldVisitor& v) override;

    float MaxMoveThrust() const { return _maxMoveThrust; }  // player's steering force at full drag
    float MaxMoveThrustEnemy() const { return _maxMoveThrustEnemy; }
    float BodyChipHealth() const { return _bodyChipHealth; }  // every block's starting health

private:
    float _maxMoveThrust = 0.0f;
    float _maxMoveThrustEnemy = 0.0f;
    float _bodyChipHealth = 0.0f;
};

}  // namespace game
