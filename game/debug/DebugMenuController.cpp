/*
 * Keeps the debug menu's switches and carries out its buttons. The three advert switches are
 * variables of this source file, not members, so they survive the controller being destroyed with
 * its scene; the analytics switch is held by LevelAnalytics. Start copies the switches to the
 * toggles, and each change handler copies its toggle back.
 */
#include "game/debug/DebugMenuController.h"

#include "engine/core/SceneManager.h"
#include "game/core/SceneName.h"
#include "game/debug/DebugSaveActions.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelAnalytics.h"
#include "game/save/SaveDataManager.h"

namespace game {

namespace {
bool g_showInterstitialAds = true;
bool g_showRewardedAds = true;
bool g_showBannerAds = true;

void ShowSwitch(engine::Toggle* toggle, bool on) {
    if (toggle != nullptr) toggle->SetIsOn(on);
}
// With no toggle the caller's value comes back. The handlers pass the current switch here, so a
// missing toggle leaves that switch as it was.
bool IsOn(const engine::Toggle* toggle, bool otherwise) {
    return toggle != nullptr ? toggle->IsOn() : otherwise;
}
}  // namespace

bool DebugMenuController::ShowInterstitialAds() {
    return g_showInterstitialAds;
}
void DebugMenuController::SetShowInterstitialAds(bool show) {
    g_showInterstitialAds = show;
}
bool DebugMenuController::ShowRewardedAds() {
    return g_showRewardedAds;
}
void DebugMenuController::SetShowRewardedAds(bool show) {
    g_showRewardedAds = show;
}
bool DebugMenuController::ShowBannerAds() {
    return g_showBannerAds;
}
void DebugMenuController::SetShowBannerAds(bool show) {
    g_showBannerAds = show;
}
bool DebugMenuController::SendAnalyticsEvent() {
    return LevelAnalytics::SendInDevelopmentBuild();
}
void DebugMenuController::SetSendAnalyticsEvent(bool send) {
    LevelAnalytics::SetSendInDevelopmentBuild(send);
}

// RegisterDebugTypes adds this as a process reset hook. It restores the starting values: adverts
// on, analytics sending off.
void DebugMenuController::Reset() {
    g_showInterstitialAds = true;
    g_showRewardedAds = true;
    g_showBannerAds = true;
    LevelAnalytics::SetSendInDevelopmentBuild(false);
}

void DebugMenuController::Start() {
    // Each toggle is set from its own switch, so a change handler run in response would only store
    // the same value again.
    ShowSwitch(_showInterstitialToggle.Get(), g_showInterstitialAds);
    ShowSwitch(_showRewardedToggle.Get(), g_showRewardedAds);
    ShowSwitch(_showBannerToggle.Get(), g_showBannerAds);
    ShowSwitch(_sendAnalyticsEventToggle.Get(), SendAnalyticsEvent());
}

void DebugMenuController::OnInterstitialToggleChanged() {
    g_showInterstitialAds = IsOn(_showInterstitialToggle.Get(), g_showInterstitialAds);
}
void DebugMenuController::OnRewardedToggleChanged() {
    g_showRewardedAds = IsOn(_showRewardedToggle.Get(), g_showRewardedAds);
}
void DebugMenuController::OnBannerToggleChanged() {
    g_showBannerAds = IsOn(_showBannerToggle.Get(), g_showBannerAds);
}
void DebugMenuController::OnAnalyticsEventToggleChanged() {
    SetSendAnalyticsEvent(IsOn(_sendAnalyticsEventToggle.Get(), SendAnalyticsEvent()));
}

void DebugMenuController::OnClickSelectLevelButton() {
    engine::SceneManager::LoadScene(SceneName::SELECT_LEVEL);
}

void DebugMenuController::OnClickSelectLangButton() {
    engine::SceneManager::LoadScene(SceneName::SELECT_LANGUAGE);
}

void DebugMenuController::OnClickDeleteAllDataButton() {
    // The fresh record must be in place before the reload, because the reload saves: in the other
    // order it would write the old record first.
    DebugSaveActions::StartAfresh();
    GameManager::ReloadMainScene();
}

void DebugMenuController::OnClickMaxCoinButton() {
    SaveDataManager::Instance()->Data().SetStoredCoin(MAX_COIN);
}

void DebugMenuController::OnClickUnlockAllSkinsButton() {
    DebugSaveActions::UnlockAllSkins();
}

void DebugMenuController::OnClickCloseButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
