#pragma once
// The settings popup, opened from the build window: the vibration and sound switches,
// kept in the save data, and the app's version. Holding a finger on the version text for
// more than 5 s switches on runtime debugging for the rest of the run: the popup closes
// and the debug button appears. The sound switch mutes the game's sounds.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IWindowLifecycle.h"

namespace game {

class UIManager;

class SettingWindowHandler final : public engine::Component, public IWindowLifecycle {
public:
    CHOPPER_COMPONENT(SettingWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_popupBase", _popupBase);
        Field(v, "_vibrationEnabledSwitch", _vibrationEnabledSwitch);
        Field(v, "_soundEnabledSwitch", _soundEnabledSwitch);
        Field(v, "_switchSpriteOn", _switchSpriteOn);
        Field(v, "_switchSpriteOff", _switchSpriteOff);
    }

    static constexpr float CLOSE_FADE = 0.3f;
    static constexpr float POPUP_SECONDS = 0.35f;
    static constexpr float DEBUG_HOLD_SECONDS = 5.0f;  // held longer than this unlocks debugging

    void Awake() override;  // the popup folded away, the switches as saved
    void Update() override;

    void OnClickCloseButton();
    void OnClickVibrationButton();
    void OnClickSoundButton();
    void OnPressedVersionText();  // the version text's pointer down and up
    void OnReleaseVersionText();

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override;

    float VersionTextPressingTime() const { return _versionTextPressingTime; }

private:
    void RefreshSwitches();

    engine::Handle<engine::RectTransform> _popupBase;
    engine::Handle<engine::Image> _vibrationEnabledSwitch;
    engine::Handle<engine::Image> _soundEnabledSwitch;
    engine::Handle<engine::Sprite> _switchSpriteOn;
    engine::Handle<engine::Sprite> _switchSpriteOff;

    engine::Handle<UIManager> _uiManager;
    float _versionTextPressingTime = 0.0f;
    bool _isVersionTextPressing = false;
};

}  // namespace game
