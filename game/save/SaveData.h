/*
 * Holds the progress in memory as private values, each with a getter and a setter. The setters
 * store what they are given without checks, so keeping a chosen skin within its unlocked list, or
 * a list free of duplicates, is up to the caller. Lists and strings are read through const
 * references and replaced as a whole. Nothing here writes to storage; VisitFields exposes the
 * values by name to code that does.
 */
#pragma once
// The player's progress: everything the game remembers between launches. The store keeps
// each property under its own name, so these names and initial values are the stored
// record.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace game {

class SaveData {
public:
    // A new property needs a line in this method's body as well as a member below, or visitors
    // will not see it.
    void VisitFields(engine::FieldVisitor& v);  // every property, by name, in order

    void IncrementClearCount() {  // stops at the largest count: an edited save must not overflow
        if (_clearCount < INT32_MAX) ++_clearCount;
    }
    // Moves this index alone; the picked index and the current level name stay as they were.
    void IncrementNextLevelIndex() { ++_nextLevelIndex; }

    int32_t ClearCount() const { return _clearCount; }
    void SetClearCount(int32_t value) { _clearCount = value; }
    int32_t NextLevelIndex() const { return _nextLevelIndex; }
    void SetNextLevelIndex(int32_t value) { _nextLevelIndex = value; }
    int32_t PickedLevelIndex() const { return _pickedLevelIndex; }
    void SetPickedLevelIndex(int32_t value) { _pickedLevelIndex = value; }
    // The reference is to the live member, so a later set changes what it shows; copy the string
    // to keep the old name.
    const std::string& CurrentLevelName() const { return _currentLevelName; }
    void SetCurrentLevelName(std::string value) { _currentLevelName = std::move(value); }
    int32_t CurrentCharSkinIndex() const { return _currentCharSkinIndex; }
    void SetCurrentCharSkinIndex(int32_t value) { _currentCharSkinIndex = value; }
    // To unlock skin 3 a caller copies this list, adds to the copy and sets it back: {0} becomes
    // {0, 3}.
    const std::vector<int32_t>& UnlockedCharSkins() const { return _unlockedCharSkins; }
    // Replaces the whole list, so passing only a new skin would drop the earlier ones. Moving a
    // vector in avoids copying its elements.
    void SetUnlockedCharSkins(std::vector<int32_t> value) { _unlockedCharSkins = std::move(value); }
    int32_t CurrentBodySkinIndex() const { return _currentBodySkinIndex; }
    void SetCurrentBodySkinIndex(int32_t value) { _currentBodySkinIndex = value; }
    const std::vector<int32_t>& UnlockedBodySkins() const { return _unlockedBodySkins; }
    void SetUnlockedBodySkins(std::vector<int32_t> value) { _unlockedBodySkins = std::move(value); }
    int32_t CurrentCockpitSkinIndex() const { return _currentCockpitSkinIndex; }
    void SetCurrentCockpitSkinIndex(int32_t value) { _currentCockpitSkinIndex = value; }
    const std::vector<int32_t>& UnlockedCockpitSkins() const { return _unlockedCockpitSkins; }
    void SetUnlockedCockpitSkins(std::vector<int32_t> value) { _unlockedCockpitSkins = std::move(value); }
    const std::vector<std::string>& UnlockedSpecialLevels() const { return _unlockedSpecialLevels; }
    void SetUnlockedSpecialLevels(std::vector<std::string> value) {
        _unlockedSpecialLevels = std::move(value);
    }
    const std::vector<std::string>& CompletedSpecialLevels() const { return _completedSpecialLevels; }
    // Independent of the unlocked list: setting this one neither adds to that list nor removes
    // from it.
    void SetCompletedSpecialLevels(std::vector<std::string> value) {
        _completedSpecialLevels = std::move(value);
    }
    int32_t CurrentSkinGiftProgress() const { return _currentSkinGiftProgress; }
    void SetCurrentSkinGiftProgress(int32_t value) { _currentSkinGiftProgress = value; }
    int32_t CurrentLevelOfDefaultWeight() const { return _currentLevelOfDefaultWeight; }
    void SetCurrentLevelOfDefaultWeight(int32_t value) { _currentLevelOfDefaultWeight = value; }
    int32_t CurrentLevelOfHorizontalMoveSpeed() const { return _currentLevelOfHorizontalMoveSpeed; }
    void SetCurrentLevelOfHorizontalMoveSpeed(int32_t value) { _currentLevelOfHorizontalMoveSpeed = value; }
    bool HapticEnabled() const { return _hapticEnabled; }
    void SetHapticEnabled(bool value) { _hapticEnabled = value; }
    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool value) { _soundsEnabled = value; }
    int32_t StoredCoin() const { return _storedCoin; }
    void SetStoredCoin(int32_t value) { _storedCoin = value; }
    bool ShouldTrackLevelStart() const { return _shouldTrackLevelStart; }
    void SetShouldTrackLevelStart(bool value) { _shouldTrackLevelStart = value; }
    int32_t TotalScore() const { return _totalScore; }
    void SetTotalScore(int32_t value) { _totalScore = value; }
    int32_t CurrentRank() const { return _currentRank; }
    void SetCurrentRank(int32_t value) { _currentRank = value; }

private:
    int32_t _clearCount = 0;
    int32_t _nextLevelIndex = 0;
    // Starts below zero, so a new record differs from one in which index 0 was picked.
    int32_t _pickedLevelIndex = -1;
    std::string _currentLevelName;
    int32_t _currentCharSkinIndex = 0;
    // Holds skin 0 from the start, matching the current index of 0, so a new record's choice is
    // already unlocked. The body and cockpit lists do the same.
    std::vector<int32_t> _unlockedCharSkins = {0};
    int32_t _currentBodySkinIndex = 0;
    std::vector<int32_t> _unlockedBodySkins = {0};
    int32_t _currentCockpitSkinIndex = 0;
    std::vector<int32_t> _unlockedCockpitSkins = {0};
    std::vector<std::string> _unlockedSpecialLevels;
    std::vector<std::string> _completedSpecialLevels;
    int32_t _currentSkinGiftProgress = 0;
    // This level and the next one start at 1, not 0, so arithmetic on them must allow for that.
    int32_t _currentLevelOfDefaultWeight = 1;
    int32_t _currentLevelOfHorizontalMoveSpeed = 1;
    bool _hapticEnabled = true;
    bool _soundsEnabled = true;
    int32_t _storedCoin = 0;
    bool _shouldTrackLevelStart = true;
    int32_t _totalScore = 0;
    int32_t _currentRank = 15894;
};

}  // namespace game
