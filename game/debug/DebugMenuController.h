#pragma once
// The debug menu scene: switches for adverts and analytics that outlive the scene for
// the whole run, the ways to the language and level lists, and buttons that change the
// save record. Closing it, and deleting all data, go back to the game through the
// saving reload of the main scene. SendAnalyticsEvent lets a development build send
// analytics reports (release builds always send); the --send-analytics option turns it on.

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace game {

class DebugMenuController final : public engine::Component {
public:
    CHOPPER_COMPONENT(DebugMenuController)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_showSceneNameToggle", _showSceneNameToggle);
        Field(v, "_showInterstitialToggle", _showInterstitialToggle);
        Field(v, "_showRewardedToggle", _showRewardedToggle);
        Field(v, "_showBannerToggle", _showBannerToggle);
        Field(v, "_sendAnalyticsEventToggle", _sendAnalyticsEventToggle);
    }

    static constexpr int32_t MAX_COIN = 999999;

    // Nothing in this game shows adverts yet; the switches are kept for the advert SDK.
    static bool ShowInterstitialAds();
    static void SetShowInterstitialAds(bool show);
    static bool ShowRewardedAds();
    static void SetShowRewardedAds(bool show);
    static bool ShowBannerAds();
    static void SetShowBannerAds(bool show);
    static bool SendAnalyticsEvent();
    static void SetSendAnalyticsEvent(bool send);
    static void Reset();  // process reset only

    void Start() override;  // each toggle shows its switch

    void OnInterstitialToggleChanged();
    void OnRewardedToggleChanged();
    void OnBannerToggleChanged();
    void OnAnalyticsEventToggleChanged();
    void OnClickSelectLevelButton();
    void OnClickSelectLangButton();
    void OnClickDeleteAllDataButton();
    void OnClickMaxCoinButton();  // in memory: the record is saved on the way out
    void OnClickUnlockAllSkinsButton();
    void OnClickCloseButton();

private:
    engine::Handle<engine::Toggle> _showSceneNameToggle;  // kept for the layout; nothing reads it
    engine::Handle<engine::Toggle> _showInterstitialToggle;
    engine::Handle<engine::Toggle> _showRewardedToggle;
    engine::Handle<engine::Toggle> _showBannerToggle;
    engine::Handle<engine::Toggle> _sendAnalyticsEventToggle;
};

}  // namespace game
