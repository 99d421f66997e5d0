/*
 * Drives the cursor's angle and the multiplier from one looping tween of progress between 0 and 1.
 * Each step passes through ShowProgress, and StopCursor pauses the tween, so NowMultiplier keeps
 * the last value shown. Awake must come first, as it sets the angle the sweep starts from.
 */
#include "game/ui/CoinMultiplierGauge.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;

int CoinMultiplierGauge::MultiplierAt(float progress) {
    const float fromMiddle = std::abs(progress - 0.5f);
    // A hair of tolerance so that p = 0.1 (0.4 from the middle in floats) counts as the edge.
    constexpr float EDGE = 1e-6f;
    if (fromMiddle <= 0.1f + EDGE) return 5;
    if (fromMiddle <= 0.25f + EDGE) return 4;
    if (fromMiddle <= 0.4f + EDGE) return 3;
    return 2;
}

void CoinMultiplierGauge::Awake() {
    _cursorDefaultAngle = -_cursorMoveAngle / 2.0f;
    if (_cursorRect) _cursorRect->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _cursorDefaultAngle});
}

void CoinMultiplierGauge::ShowProgress(float progress) {
    _progress = progress;
    // With a sweep of 120 degrees, progress 0.25 gives -60 + 30 = -30 degrees and a multiplier of
    // 4.
    if (_cursorRect)
        _cursorRect->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, _cursorDefaultAngle + _cursorMoveAngle * progress});
    const int multiplier = MultiplierAt(progress);
    // Runs on every tween step, so the callback is held back until the zone changes.
    if (multiplier == _nowMultiplier) return;
    _nowMultiplier = multiplier;
    if (_onValueChanged) _onValueChanged(multiplier);
}

void CoinMultiplierGauge::StartCursor(std::function<void(int)> onValueChanged) {
    _isStopped = false;
    _onValueChanged = std::move(onValueChanged);
    if (_onValueChanged) _onValueChanged(_nowMultiplier);
    // Two tweens would fight over the same cursor.
    if (engine::Tween* running = _gaugeTween.Get()) running->Kill();
    _progress = 0.0f;
    _gaugeTween = Tweens::To<float>([] { return 0.0f; }, [this](const float& p) { ShowProgress(p); }, 1.0f,
                                    SWEEP_SECONDS)
                      .SetTarget(this)
                      .SetEase(engine::Ease::InOutQuad)
                      .SetLoops(-1, engine::LoopType::Yoyo);
}

void CoinMultiplierGauge::StopCursor() {
    _isStopped = true;
    if (engine::Tween* running = _gaugeTween.Get()) running->Pause();
    if (!_cursorImage) return;
    engine::Transform& cursor = _cursorImage->GetTransform();
    // A second stop restarts the pulse from the resting size instead of growing on it.
    Tweens::Rewind(&cursor);
    Tweens::Kill(&cursor);
    // Two yoyo loops: up to 1.15 and back, 0.2 seconds in all.
    Tweens::Scale(cursor, STOP_PULSE_SCALE, STOP_PULSE_SECONDS)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace game
