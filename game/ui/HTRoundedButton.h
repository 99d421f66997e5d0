#pragma once
// A simpler attention button (the template result window's next level): a pulse that
// every second beat sweeps a twinkle stripe across it, or the twinkle alone.

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class HTRoundedButton final : public engine::Component {
public:
    CHOPPER_COMPONENT(HTRoundedButton)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_useTwinkleEffect", _useTwinkleEffect);
        Field(v, "_useScaleAnimation", _useScaleAnimation);
        Field(v, "_twinkleEffect", _twinkleEffect);
        Field(v, "_button", _button);
    }

    static constexpr float TWINKLE_SECONDS = 0.7f;
    static constexpr float TWINKLE_PAUSE = 1.5f;
    static constexpr float DISABLED_ALPHA = 0.4f;

    void Awake() override;
    void StartAnimation();
    void StopAnimation();
    void SetInteractable(bool interactable);

private:
    engine::Tween& TwinklePass();

    bool _useTwinkleEffect = true;
    bool _useScaleAnimation = true;
    engine::Handle<engine::GameObject> _twinkleEffect;
    engine::Handle<engine::Button> _button;

    engine::Handle<engine::RectTransform> _twinkleEffectRect;
    engine::Vector2 _twinkleEffectDefaultPos{0.0f};
    engine::TweenHandle _scaleSeq;
    engine::TweenHandle _twinkleSeq;
};

}  // namespace game
