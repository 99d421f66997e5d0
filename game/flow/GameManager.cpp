/*
 * Turns game events into the steps of a level, from laying out the stage to reporting its end. The
 * saved ShouldTrackLevelStart flag links one scene load to the next: ClearLevel sets it and the
 * next Start uses it up, so a replay after a death sends no second start report. The level flags
 * are static and outlive the component, which is why OnDestroy clears them by hand.
 */
#include "game/flow/GameManager.h"

#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/core/LoadingWindow.h"
#include "game/core/SceneName.h"
#include "game/flow/LevelAnalytics.h"
#include "game/save/SaveDataManager.h"

namespace game {

// The level relies on the singletons of the launch scene throughout; a main scene
// started on its own stops here with a message instead of failing on its first use.
void GameManager::Awake() {
    if (SaveDataManager::Instance() == nullptr || LoadingWindow::Instance() == nullptr) {
        throw engine::ContentError("scene '" + engine::SceneManager::GetActiveScene().Name() +
                                   "': GameManager needs the SaveDataManager and LoadingWindow of scene '" +
                                   SceneName::LAUNCH + "'; start from " + SceneName::LAUNCH);
    }
    InGameEvents::Subscribe(this);
    // With no level cleared yet, the one being played is the tutorial.
    _isTutorialLevel = SaveDataManager::Instance()->Data().ClearCount() == 0;
}

void GameManager::Start() {
    SaveData& data = SaveDataManager::Instance()->Data();
    if (!data.ShouldTrackLevelStart()) return;
    data.SetShouldTrackLevelStart(false);
    LevelAnalytics::SendGameStarted();
}

void GameManager::OnDestroy() {
    _levelStarted = false;
    _isTutorialLevel = false;
    InGameEvents::Dispose(this);
}

void GameManager::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::ChopperGenerated:
            LoadStage();
            break;
        case GameEventType::LevelStartButtonPressed:
            _levelStarted = true;
            break;
        case GameEventType::LastPhaseEnded:
            ClearLevel();
            break;
        case GameEventType::PlayerDeath:
            LevelAnalytics::SendGameFinished(false);
            break;
        default:
            break;
    }
}

void GameManager::OnTriggerEvent(SystemEventType eventType) {
    // Only ever switched on here; OnDestroy leaves it alone, so it holds across scene reloads.
    if (eventType == SystemEventType::RuntimeDebugEnabled) _isRuntimeDebugEnabled = true;
}

void GameManager::LoadStage() {
    // The stage is laid out before StageLoaded goes out, so listeners can rely on its segments.
    // Without a stage the event and the curtain still follow.
    if (_phaseManager) _phaseManager->Setup();
    InGameEvents::Trigger(GameEventType::StageLoaded);
    // The curtain starts to fade 0.5 s after the stage is loaded and takes 0.3 s, so it is gone
    // after about 0.8 s.
    ComponentExtensions::ExecWithDelay(*this, CURTAIN_HIDE_DELAY,
                                       [] { LoadingWindow::Instance()->Hide(CURTAIN_FADE_SECONDS); });
}

// Counted in memory only: the progress reaches the store at the next save.
void GameManager::ClearLevel() {
    // Must come before the count goes up, since the report derives the level number from it: with
    // 4 clears it names level 5, but after the increment it would name 6.
    LevelAnalytics::SendGameFinished(true);
    SaveData& data = SaveDataManager::Instance()->Data();
    data.IncrementClearCount();
    data.SetShouldTrackLevelStart(true);
}

void GameManager::ReloadMainScene() {
    // Writes out the clear count and the tracking flag that ClearLevel changed only in memory.
    SaveDataManager::Instance()->Save();
    LoadingWindow::Instance()->Show(CURTAIN_FADE_SECONDS,
                                    [] { engine::SceneManager::LoadScene(SceneName::MAIN); });
}

void GameManager::OnRewardedVideoLoaded(bool isRVAvailable) {
    InGameEvents::Trigger(isRVAvailable ? AdsEventType::RewardedAdAvailable
                                        : AdsEventType::RewardedAdUnavailable);
}

void GameManager::Reset() {
    _isRuntimeDebugEnabled = false;
    _levelStarted = false;
    _isTutorialLevel = false;
}

}  // namespace game
