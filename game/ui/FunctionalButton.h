#pragma once
// The game's main button (start, next level): it shrinks while pressed and bounces back,
// can pulse and sweep a shine stripe across itself to draw the eye, has an enabled and a
// disabled look, and a loading state with a spinning left icon. Sizes are relative to
// the scale the button was authored at.

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace game {

class FunctionalButton final : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    CHOPPER_COMPONENT(FunctionalButton)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_enableScaleAnimation", _enableScaleAnimation);
        Field(v, "_scaleAnimInterval", _scaleAnimInterval);
        Field(v, "_enablePressAnimation", _enablePressAnimation);
        Field(v, "_enableShine", _enableShine);
        Field(v, "_shineInterval", _shineInterval);
        Field(v, "_shineAnimDuration", _shineAnimDuration);
        Field(v, "_button", _button);
        Field(v, "_buttonImage", _buttonImage);
        Field(v, "_buttonRectTransform", _buttonRectTransform);
        Field(v, "_buttonCanvasGroup", _buttonCanvasGroup);
        Field(v, "_shineRectTransform", _shineRectTransform);
        Field(v, "_leftImage", _leftImage);
        Field(v, "_rightImage", _rightImage);
        Field(v, "_loadingSprite", _loadingSprite);
        Field(v, "_disableButtonSprite", _disableButtonSprite);
    }

    static constexpr float PRESSED_SCALE = 0.88f;
    static constexpr float PRESS_SECONDS = 0.2f;
    static constexpr float RELEASE_SECONDS = 0.4f;
    static constexpr float DISABLED_ALPHA = 0.7f;
    static constexpr float SPIN_SECONDS = 3.0f;

    void Awake() override;  // remembers the authored look; applies the authoring rule
    void OnDisable() override;

    // The pointer events of the button's own object arrive here.
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerDown();
    void OnPointerUp();

    void SetButtonEnabled(bool isEnabled);
    void StartAnimation();  // the pulse and the shine, as authored; nothing when neither is on
    void StopAnimation();   // back at the default scale, the stripe at its start
    void SetLoadingState(bool isLoading);

    bool IsLoading() const { return _isLoading; }
    bool IsAnimating() const;
    engine::Vector3 DefaultScale() const { return _defaultScale; }

private:
    void RewindSequences();

    bool _enableScaleAnimation = true;
    float _scaleAnimInterval = 1.0f;
    bool _enablePressAnimation = true;
    bool _enableShine = false;
    float _shineInterval = 1.5f;
    float _shineAnimDuration = 0.5f;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _buttonImage;
    engine::Handle<engine::RectTransform> _buttonRectTransform;
    engine::Handle<engine::CanvasGroup> _buttonCanvasGroup;
    engine::Handle<engine::RectTransform> _shineRectTransform;
    engine::Handle<engine::Image> _leftImage;
    engine::Handle<engine::Image> _rightImage;
    engine::Handle<engine::Sprite> _loadingSprite;
    engine::Handle<engine::Sprite> _disableButtonSprite;

    bool _isLoading = false;
    engine::Vector3 _defaultScale{1.0f};
    engine::Handle<engine::Sprite> _defaultLeftSprite;  // may be none
    engine::Handle<engine::Sprite> _defaultButtonSprite;
    engine::TweenHandle _loadingImageRotTween;
    engine::TweenHandle _scaleAnimSeq;
    engine::TweenHandle _shineAnimSeq;
};

}  // namespace game
