#pragma once
// The window that closes a cleared level and pays its reward. The reward is credited the
// moment the last phase ends; the window appears later, once the chopper has reached the
// finish: its header and "cleared" captions slide in, the reward counts up under a
// spinning burst, and the next-level button appears. Pressing it sends coins flying into
// the coin counter, counts the counter up, and reloads the level once the last coin has
// landed. This flow offers no advert and no gauge: the multiplier is 1.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/ui/FunctionalButton.h"
#include "game/ui/IWindowLifecycle.h"
#include "game/ui/StoredCoinArea.h"

namespace game {

class ResultWindowHandler final : public engine::Component,
                                  public IWindowLifecycle,
                                  public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(ResultWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_popCoinCountWhenRewarded", _popCoinCountWhenRewarded);
        Field(v, "_windowCanvasGroup", _windowCanvasGroup);
        Field(v, "_storedCoinArea", _storedCoinArea);
        Field(v, "_headerAreaRect", _headerAreaRect);
        Field(v, "_clearLevelText", _clearLevelText);
        Field(v, "_clearTextsRect", _clearTextsRect);
        Field(v, "_nonRVCoinText", _nonRVCoinText);
        Field(v, "_nonRVCoinAreaRect", _nonRVCoinAreaRect);
        Field(v, "_radialImage", _radialImage);
        Field(v, "_nextLevelButton", _nextLevelButton);
        Field(v, "_collectedCoinImageTemplate", _collectedCoinImageTemplate);
    }

    static constexpr int BASE_REWARD = 50;  // whatever was picked up on the field
    static constexpr float HEADER_SECONDS = 0.4f;
    static constexpr float HEADER_SETTLE = 0.7f;  // the header drops by this part of its raised height
    static constexpr float CAPTIONS_DELAY = 0.1f;
    static constexpr float REWARD_DELAY = 0.8f;
    static constexpr float REWARD_COUNT_SECONDS = 0.7f;
    static constexpr float REWARD_SCALE_SECONDS = 0.6f;
    static constexpr float REWARD_SCALE_DELAY = 0.3f;
    static constexpr float BURST_TURN_SECONDS = 4.0f;
    static constexpr float COUNTER_SECONDS = 1.0f;
    static constexpr float COUNTER_DELAY = 0.5f;
    static constexpr float COIN_BURST_RADIUS = 200.0f;
    static constexpr float COIN_BURST_SECONDS = 0.3f;
    static constexpr float COIN_FLY_SECONDS = 0.4f;
    static constexpr float COIN_FLY_DELAY = 0.35f;
    static constexpr float COIN_INTERVAL = 0.02f;

    void OnValidate() override;  // a coin count below 1 would never finish the payout
    void Awake() override;
    void Start() override;  // sets the pieces out of place and fills the coin pool
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    void OnFinishedEndGame(int coinMultiplier);  // credits the reward to the save data
    void OnClickNormalCoinButton();              // pays out, then the next level

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    int Reward() const { return _pickedCoinCount * _coinMultiplierInEndGame; }
    const std::vector<engine::Handle<engine::GameObject>>& CoinIcons() const { return _coinIconPool; }

private:
    engine::Routine AnimateViews();
    engine::Routine ShowCoinCollectUI(int value, std::function<void()> onComplete);

    int _popCoinCountWhenRewarded = 10;
    engine::Handle<engine::CanvasGroup> _windowCanvasGroup;
    engine::Handle<StoredCoinArea> _storedCoinArea;
    engine::Handle<engine::RectTransform> _headerAreaRect;
    engine::Handle<engine::Text> _clearLevelText;
    engine::Handle<engine::RectTransform> _clearTextsRect;
    engine::Handle<engine::Text> _nonRVCoinText;
    engine::Handle<engine::RectTransform> _nonRVCoinAreaRect;
    engine::Handle<engine::RectTransform> _radialImage;
    engine::Handle<FunctionalButton> _nextLevelButton;
    engine::Handle<engine::GameObject> _collectedCoinImageTemplate;

    std::vector<engine::Handle<engine::GameObject>> _coinIconPool;
    int _pickedCoinCount = 0;
    int _coinMultiplierInEndGame = 1;
};

}  // namespace game
