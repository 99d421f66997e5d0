#pragma once
// The five event enumerations of the bus. Values count up from 0 in a fixed order that
// content, reports and listeners rely on: only append, never reorder.

#include <cstdint>
#include <string_view>

namespace game {

enum class GameEventType : int32_t {
    StageLoaded = 0,
    SuccessCameraInit,
    ChopperGenerated,
    EnemyChopperGenerated,
    LevelStartButtonPressed,
    BossBattleButtonPressed,
    PlayerReachStartPos,
    PlayerReachLastStartPos,
    PlayerReachLevelFinishPos,
    PhaseStarted,
    PhaseEnded,
    LastPhaseEnded,
    PlayerDeath,
    EnemyDeath,
    BiomeChanged,
    CoinPicked,
    SkinChanged,
    CharSkinLoaded,
};

enum class InputEventType : int32_t {
    BeginTouch = 0,
    EndTouch,
};

enum class SystemEventType : int32_t {
    RuntimeDebugEnabled = 0,
};

enum class AdsEventType : int32_t {
    BannerAdsDisplayed = 0,
    RewardedAdAvailable,
    RewardedAdUnavailable,
};

enum class DebugEventType : int32_t {
    NeedsSyncSettings = 0,
    PresetCreated,
    PresetOverwrote,
    PresetChanged,
    PresetDeleted,
    NeedsDefaultValues,
};

// Number of values of each enumeration.
template <class E>
constexpr int EVENT_COUNT = 0;
template <>
inline constexpr int EVENT_COUNT<GameEventType> = 18;
template <>
inline constexpr int EVENT_COUNT<InputEventType> = 2;
template <>
inline constexpr int EVENT_COUNT<SystemEventType> = 1;
template <>
inline constexpr int EVENT_COUNT<AdsEventType> = 3;
template <>
inline constexpr int EVENT_COUNT<DebugEventType> = 6;

// The value's name as written in code ("StageLoaded"); "" for a value out of range.
std::string_view EventName(GameEventType value);
std::string_view EventName(InputEventType value);
std::string_view EventName(SystemEventType value);
std::string_view EventName(AdsEventType value);
std::string_view EventName(DebugEventType value);

}  // namespace game
