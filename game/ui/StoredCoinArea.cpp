/*
 * Shows and animates a coin number whose running value is read back from the text itself. Refresh
 * overwrites it from the save data, while Increment and IncrementalAnimation parse what is shown
 * and build on that, without touching the balance.
 */
#include "game/ui/StoredCoinArea.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/tween/Tweens.h"
#include "game/save/SaveDataManager.h"

namespace game {

using engine::Tweens;

namespace {

// Accepts a text that is a whole int from end to end: "120" gives 120, while "120 c", an empty
// text or a number too large for int gives nothing.
std::optional<int> ParseWhole(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

void Ripple(engine::Transform& target, float scale, float seconds) {
    // Rewinding before the kill puts the target back at its starting scale; killed halfway, it
    // would stay swollen and the next ripple would grow from there.
    Tweens::Rewind(&target);
    Tweens::Kill(&target);
    Tweens::Scale(target, scale, seconds).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace

const std::string& StoredCoinArea::ShownText() const {
    // The function returns a reference, so the empty result has to outlive the call.
    static const std::string none;
    return _coinText ? _coinText->GetText() : none;
}

void StoredCoinArea::Refresh() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (save == nullptr || !_coinText) return;
    _coinText->SetText(std::to_string(save->Data().StoredCoin()));
}

void StoredCoinArea::Increment(int value) {
    if (!_coinText) return;
    if (const std::optional<int> shown = ParseWhole(_coinText->GetText()))
        _coinText->SetText(std::to_string(int64_t{*shown} + value));
}

void StoredCoinArea::RippleIcon() {
    if (_coinImageRect) Ripple(_coinImageRect->GetTransform(), ICON_RIPPLE_SCALE, ICON_RIPPLE_SECONDS);
}

void StoredCoinArea::RippleView() {
    Ripple(GetTransform(), VIEW_RIPPLE_SCALE, VIEW_RIPPLE_SECONDS);
}

void StoredCoinArea::IncrementalAnimation(int value, float animTime, float delay,
                                          std::function<void()> onComplete) {
    if (!_coinText) return;
    const std::optional<int> shown = ParseWhole(_coinText->GetText());
    // Without a number to start from no tween is made, and onComplete is not called.
    if (!shown) return;
    const int start = *shown;
    // The tween keeps a handle of its own and checks it at each step, since the text may be gone
    // before the count ends.
    const engine::Handle<engine::Text> text = _coinText;
    Tweens::To<int>([start] { return start; },
                    [text](const int& now) {
                        if (text) text->SetText(std::to_string(now));
                    },
                    start + value, animTime)
        .SetTarget(this)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .OnComplete([callback = std::move(onComplete)] {
            if (callback) callback();
        });
}

}  // namespace game
