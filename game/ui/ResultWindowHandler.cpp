/*
 * Pays the reward for a cleared level, then plays it out on the result window. Start lifts the
 * header and captions, hides the later parts and fills a pool of coin icons. The LastPhaseEnded
 * event adds the reward to the save, and WindowWillAppear runs AnimateViews, which reveals the
 * parts in turn. A click on the coin button runs ShowCoinCollectUI, where the last coin to land
 * reloads the scene. The coin flight is display alone and does not change the balance.
 */
#include "game/ui/ResultWindowHandler.h"

#include <fmt/format.h>

#include "engine/core/ContentError.h"
#include "engine/core/Random.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/GameSounds.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/EndWindowHeader.h"

namespace game {

using engine::Tweens;
using engine::UiTweens;

namespace {

// Accepts null, so callers can pass an unset handle's Get() without a check.
void SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject().SetActive(shown);
}

}  // namespace

void ResultWindowHandler::OnValidate() {
    // The reload after a payout is triggered by the last coin landing, so an empty pool would
    // leave nothing to trigger it.
    if (_popCoinCountWhenRewarded < 1)
        throw engine::ContentError("_popCoinCountWhenRewarded: must be at least 1");
}

void ResultWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
}

void ResultWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ResultWindowHandler::Start() {
    EndWindowHeader::Raise(_headerAreaRect.Get());
    // Lifted by its own height, the same distance AnimateViews takes off again, so the two must
    // match: with y = -100 and height 80 it waits at -20 and returns to -100.
    if (_clearTextsRect)
        _clearTextsRect->SetAnchoredPositionY(_clearTextsRect->AnchoredPosition().y +
                                              _clearTextsRect->RectHeight());
    // The scene starts before the level lifecycle counts the clear: this names the level just played.
    if (_clearLevelText && SaveDataManager::Instance() != nullptr)
        _clearLevelText->SetText(fmt::format("{0} {1}", engine::Localization::GetTerm("Generic/Level"),
                                             int64_t{SaveDataManager::Instance()->Data().ClearCount()} + 1));
    if (_nonRVCoinAreaRect) {
        // Starts at double size while hidden; AnimateViews shrinks it to 1.
        _nonRVCoinAreaRect->GetTransform().SetLocalScale(engine::Vector3(2.0f));
        SetShown(_nonRVCoinAreaRect.Get(), false);
    }
    SetShown(_radialImage.Get(), false);
    SetShown(_nextLevelButton.Get(), false);

    if (!_collectedCoinImageTemplate || !_storedCoinArea) return;
    engine::Transform* parent = _storedCoinArea->GetTransform().Parent();
    for (int i = 0; i < _popCoinCountWhenRewarded; ++i) {
        engine::GameObject* coin = engine::Instantiate(*_collectedCoinImageTemplate, parent);
        // Coins wait at the next level button, so the payout seems to burst out of it.
        if (_nextLevelButton) coin->GetTransform().SetPosition(_nextLevelButton->GetTransform().Position());
        coin->SetActive(false);
        _coinIconPool.emplace_back(coin);
    }
}

void ResultWindowHandler::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::LastPhaseEnded) OnFinishedEndGame(1);
}

// The counter keeps showing the balance from before the reward; the payout counts it up.
void ResultWindowHandler::OnFinishedEndGame(int coinMultiplier) {
    _pickedCoinCount = BASE_REWARD;
    _coinMultiplierInEndGame = coinMultiplier;
    if (SaveDataManager* save = SaveDataManager::Instance()) {
        SaveData& data = save->Data();
        // Added in 64 bits and then capped, so a total past INT32_MAX is stored as INT32_MAX
        // instead of wrapping to a negative balance.
        const int64_t total = int64_t{data.StoredCoin()} + int64_t{BASE_REWARD} * coinMultiplier;
        data.SetStoredCoin(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    }
}

void ResultWindowHandler::WindowWillAppear() {
    GameSounds::Play(GameSound::LevelCleared);
    StartCoroutine(AnimateViews());
}

engine::Routine ResultWindowHandler::AnimateViews() {
    EndWindowHeader::Drop(_headerAreaRect.Get(), HEADER_SETTLE, HEADER_SECONDS);
    if (_clearTextsRect) {
        const float y = _clearTextsRect->AnchoredPosition().y;
        UiTweens::AnchorPosY(*_clearTextsRect, y - _clearTextsRect->RectHeight(), HEADER_SECONDS)
            .SetDelay(CAPTIONS_DELAY)
            .SetEase(engine::Ease::OutBack);
    }
    co_await engine::Wait(REWARD_DELAY);

    if (_nonRVCoinAreaRect) {
        if (_nonRVCoinText) _nonRVCoinText->SetText("0");
        SetShown(_nonRVCoinAreaRect.Get(), true);
        const engine::Handle<engine::Text> rewardText = _nonRVCoinText;
        // Counts up alongside the shrink below. The lambda holds a handle, so a text destroyed
        // meanwhile is skipped.
        Tweens::To<int>([] { return 0; },
                        [rewardText](const int& now) {
                            if (rewardText) rewardText->SetText(std::to_string(now));
                        },
                        Reward(), REWARD_COUNT_SECONDS)
            .SetTarget(this);
        const engine::TweenHandle grow =
            Tweens::Scale(_nonRVCoinAreaRect->GetTransform(), 1.0f, REWARD_SCALE_SECONDS)
                .SetDelay(REWARD_SCALE_DELAY)
                .SetEase(engine::Ease::InExpo);
        // Holds back the burst and the button until the shrink ends. An empty handle also ends the
        // wait, so a tween that is gone cannot stall the window.
        while (grow.Get() != nullptr && !grow.Get()->IsComplete())
            co_await engine::NextFrame();
    }

    if (_radialImage) {
        SetShown(_radialImage.Get(), true);
        engine::Transform& burst = _radialImage->GetTransform();
        engine::Vector3 angles = burst.LocalEulerAngles();
        // One full turn brings the burst back to the same angle, which makes the endless loop
        // seamless.
        angles.z -= 360.0f;
        Tweens::LocalRotate(burst, angles, BURST_TURN_SECONDS, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
    if (_nextLevelButton) {
        SetShown(_nextLevelButton.Get(), true);
        _nextLevelButton->StartAnimation();
    }
}

void ResultWindowHandler::OnClickNormalCoinButton() {
    // Input is cut at once, so a second tap cannot start another payout while the coins fly.
    if (_windowCanvasGroup) _windowCanvasGroup->SetBlocksRaycasts(false);
    StartCoroutine(ShowCoinCollectUI(Reward(), [] { GameManager::ReloadMainScene(); }));
}

engine::Routine ResultWindowHandler::ShowCoinCollectUI(int value, std::function<void()> onComplete) {
    if (!_storedCoinArea) co_return;
    // The counter counts up on its own timing, apart from the landings, which just ripple it.
    _storedCoinArea->IncrementalAnimation(value, COUNTER_SECONDS, COUNTER_DELAY);
    // The landing callbacks can run after this coroutine has ended, so the count and the
    // completion are shared with them, not kept as plain locals.
    auto landed = std::make_shared<int>(0);
    const int expected = _popCoinCountWhenRewarded;
    const engine::Handle<StoredCoinArea> counter = _storedCoinArea;
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (const engine::Handle<engine::GameObject>& handle : _coinIconPool) {
        engine::GameObject* coin = handle.Get();
        if (coin != nullptr && counter && counter->CoinImageRect() != nullptr) {
            coin->SetActive(true);
            engine::Transform& icon = coin->GetTransform();
            // A random point in a circle scatters the coins before they fly to the counter.
            const engine::Vector2 spread = engine::Random::InsideUnitCircle() * COIN_BURST_RADIUS;
            Tweens::LocalMove(icon, icon.LocalPosition() + engine::Vector3(spread.x, spread.y, 0.0f),
                              COIN_BURST_SECONDS)
                .SetEase(engine::Ease::OutQuart);
            Tweens::Move(icon, counter->CoinImageRect()->GetTransform().Position(), COIN_FLY_SECONDS)
                .SetDelay(COIN_FLY_DELAY)
                .SetEase(engine::Ease::InQuart)
                .OnComplete([handle, counter, landed, expected, done] {
                    if (counter) counter->RippleView();
                    if (handle) handle->SetActive(false);
                    engine::Haptics::LightImpact();
                    GameSounds::Play(GameSound::CoinLanding);
                    // Runs the completion once, on the landing that reaches the expected number:
                    // with 5 coins, the fifth.
                    if (++*landed == expected && *done) (*done)();
                });
        }
        // Launches are staggered: the third coin leaves two intervals after the first.
        co_await engine::Wait(COIN_INTERVAL);
    }
}

}  // namespace game
