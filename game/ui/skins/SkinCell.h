#pragma once
// One cell of the skin shop's grid: the skin's shop image once unlocked, a lock while
// locked (its button then cannot be pressed), and a frame on the chosen skin. The button
// shrinks while pressed and bounces back on release.

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class SkinCell final : public engine::Component {
public:
    CHOPPER_COMPONENT(SkinCell)
    static constexpr float PRESSED_SCALE = 0.88f;
    static constexpr float PRESS_SECONDS = 0.2f;
    static constexpr float RELEASE_SECONDS = 0.4f;

    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_button", _button);
        Field(v, "_skinImage", _skinImage);
        Field(v, "_selectedView", _selectedView);
        Field(v, "_lockedImage", _lockedImage);
    }
    void Awake() override;  // routes the button's pointer down and up here

    void Unlock(engine::Sprite* skinImage, bool needEffect);  // needEffect has no effect
    void Lock();
    void SetSelected(bool selected);
    void OnPointerDown();
    void OnPointerUp();

    engine::Button* Button() const { return _button.Get(); }
    int32_t PageIndex() const { return _pageIndex; }
    void SetPageIndex(int32_t index) { _pageIndex = index; }
    int32_t SkinIndex() const { return _skinIndex; }
    void SetSkinIndex(int32_t index) { _skinIndex = index; }
    bool IsSelected() const;
    bool IsLocked() const;

private:
    void StopPressAnimations();

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _skinImage;
    engine::Handle<engine::GameObject> _selectedView;
    engine::Handle<engine::GameObject> _lockedImage;
    int32_t _pageIndex = 0;
    int32_t _skinIndex = 0;
    engine::TweenHandle _pointerDownTween;
    engine::TweenHandle _pointerUpTween;
};

}  // namespace game
