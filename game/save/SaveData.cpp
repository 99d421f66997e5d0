/*
 * Passes the player's progress to a field visitor, one call for each property, under the member's
 * name without its underscore and with a capital first letter.
 */
#include "game/save/SaveData.h"

namespace game {

// The text is what ties a stored value to its member: a member can be renamed freely, but a
// changed text would no longer match records stored under the old one.
void SaveData::VisitFields(engine::FieldVisitor& v) {
    Field(v, "ClearCount", _clearCount);
    Field(v, "NextLevelIndex", _nextLevelIndex);
    Field(v, "PickedLevelIndex", _pickedLevelIndex);
    Field(v, "CurrentLevelName", _currentLevelName);
    Field(v, "CurrentCharSkinIndex", _currentCharSkinIndex);
    Field(v, "UnlockedCharSkins", _unlockedCharSkins);
    Field(v, "CurrentBodySkinIndex", _currentBodySkinIndex);
    Field(v, "UnlockedBodySkins", _unlockedBodySkins);
    Field(v, "CurrentCockpitSkinIndex", _currentCockpitSkinIndex);
    Field(v, "UnlockedCockpitSkins", _unlockedCockpitSkins);
    Field(v, "UnlockedSpecialLevels", _unlockedSpecialLevels);
    Field(v, "CompletedSpecialLevels", _completedSpecialLevels);
    Field(v, "CurrentSkinGiftProgress", _currentSkinGiftProgress);
    Field(v, "CurrentLevelOfDefaultWeight", _currentLevelOfDefaultWeight);
    Field(v, "CurrentLevelOfHorizontalMoveSpeed", _currentLevelOfHorizontalMoveSpeed);
    Field(v, "HapticEnabled", _hapticEnabled);
    Field(v, "SoundsEnabled", _soundsEnabled);
    Field(v, "StoredCoin", _storedCoin);
    Field(v, "ShouldTrackLevelStart", _shouldTrackLevelStart);
    Field(v, "TotalScore", _totalScore);
    Field(v, "CurrentRank", _currentRank);
}

}  // namespace game
