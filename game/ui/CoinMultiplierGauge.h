#pragma once
// The coin multiplier gauge: a cursor sweeping back and forth across a dial until the
// player stops it; the closer to the middle it stops, the higher the multiplier (2 at the
// ends up to 5 in the middle). The result flow of this version pays without it.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CoinMultiplierGauge final : public engine::Component {
public:
    CHOPPER_COMPONENT(CoinMultiplierGauge)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_cursorMoveAngle", _cursorMoveAngle);
        Field(v, "_cursorRect", _cursorRect);
        Field(v, "_cursorImage", _cursorImage);
    }

    static constexpr float SWEEP_SECONDS = 0.6f;  // one way across the dial
    static constexpr float STOP_PULSE_SCALE = 1.15f;
    static constexpr float STOP_PULSE_SECONDS = 0.1f;

    // The multiplier at progress p (0 and 1 are the sweep's ends); a value on a zone's
    // edge takes the higher multiplier.
    static int MultiplierAt(float progress);

    void Awake() override;  // the cursor rests at the sweep's start

    // Sweeps from the start again, calling back with the multiplier at once and whenever
    // it changes.
    void StartCursor(std::function<void(int)> onValueChanged);
    void StopCursor();  // the cursor stays where it is and pulses

    bool IsStopped() const { return _isStopped; }
    int NowMultiplier() const { return _nowMultiplier; }

private:
    void ShowProgress(float progress);

    float _cursorMoveAngle = 120.0f;  // the whole sweep, degrees, symmetric about 0
    engine::Handle<engine::RectTransform> _cursorRect;
    engine::Handle<engine::RectTransform> _cursorImage;

    bool _isStopped = true;
    int _nowMultiplier = 2;
    float _cursorDefaultAngle = 0.0f;
    float _progress = 0.0f;
    std::function<void(int)> _onValueChanged;
    engine::TweenHandle _gaugeTween;
};

}  // namespace game
