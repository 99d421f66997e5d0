/*
 * Turns event values into their names through one constant table per enumeration. Each EventName
 * overload picks its table, and NameIn does the shared range check and lookup. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "game/core/EventTypes.h"

#include <array>

namespace game {

namespace {

template <class E, size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    // Adding an enumerator means raising EVENT_COUNT and extending the table together; a mismatch
    // of the two sizes stops the build.
    static_assert(N == EVENT_COUNT<E>);
    // A negative value becomes a huge unsigned index, so the single comparison below rejects both
    // ends: for game events 17 gives "CharSkinLoaded", while 18 and -1 give an empty view.
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : std::string_view();
}

// Entries follow the enumerators' order. Only the array's size is checked, so swapped names would
// still compile.
constexpr std::array<std::string_view, 18> GAME_EVENT_NAMES = {
    "StageLoaded",
    "SuccessCameraInit",
    "ChopperGenerated",
    "EnemyChopperGenerated",
    "LevelStartButtonPressed",
    "BossBattleButtonPressed",
    "PlayerReachStartPos",
    "PlayerReachLastStartPos",
    "PlayerReachLevelFinishPos",
    "PhaseStarted",
    "PhaseEnded",
    "LastPhaseEnded",
    "PlayerDeath",
    "EnemyDeath",
    "BiomeChanged",
    "CoinPicked",
    "SkinChanged",
    "CharSkinLoaded",
};
constexpr std::array<std::string_view, 2> INPUT_EVENT_NAMES = {"BeginTouch", "EndTouch"};
constexpr std::array<std::string_view, 1> SYSTEM_EVENT_NAMES = {"RuntimeDebugEnabled"};
constexpr std::array<std::string_view, 3> ADS_EVENT_NAMES = {"BannerAdsDisplayed", "RewardedAdAvailable",
                                                             "RewardedAdUnavailable"};
constexpr std::array<std::string_view, 6> DEBUG_EVENT_NAMES = {
    "NeedsSyncSettings", "PresetCreated", "PresetOverwrote",
    "PresetChanged",     "PresetDeleted", "NeedsDefaultValues",
};

}  // namespace

std::string_view EventName(GameEventType value) {
    return NameIn(GAME_EVENT_NAMES, value);
}
std::string_view EventName(InputEventType value) {
    return NameIn(INPUT_EVENT_NAMES, value);
}
std::string_view EventName(SystemEventType value) {
    return NameIn(SYSTEM_EVENT_NAMES, value);
}
std::string_view EventName(AdsEventType value) {
    return NameIn(ADS_EVENT_NAMES, value);
}
std::string_view EventName(DebugEventType value) {
    return NameIn(DEBUG_EVENT_NAMES, value);
}

}  // namespace game
