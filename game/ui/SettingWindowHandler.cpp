/*
 * Runs the settings popup: its switches, its scale-in and the long press that unlocks debugging. A
 * switch press writes to the save data first and then redraws both pictures from it, so the saved
 * values are the one source of what is shown. Closing goes through the window manager found in
 * Awake, whose fade reports back to WindowDidDisappear.
 */
#include "game/ui/SettingWindowHandler.h"

#include "engine/core/Time.h"
#include "engine/services/Haptics.h"
#include "engine/tween/Tweens.h"
#include "game/core/InGameEvents.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Tweens;

void SettingWindowHandler::Awake() {
    if (_popupBase) _popupBase->GetTransform().SetLocalScale(engine::Vector3(0.0f));
    RefreshSwitches();
    _uiManager = GetGameObject().GetComponentInParent<UIManager>();
}

void SettingWindowHandler::RefreshSwitches() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (save == nullptr) return;
    // A switch picture that is not set is skipped, so a popup may lack either one.
    const auto show = [this](engine::Image* picture, bool on) {
        if (picture != nullptr) picture->SetSprite(on ? _switchSpriteOn.Get() : _switchSpriteOff.Get());
    };
    show(_vibrationEnabledSwitch.Get(), save->Data().HapticEnabled());
    show(_soundEnabledSwitch.Get(), save->Data().SoundsEnabled());
}

void SettingWindowHandler::OnClickCloseButton() {
    if (_uiManager) _uiManager->SetWindowVisible(WindowType::Setting, false, CLOSE_FADE, 0.0f);
}

void SettingWindowHandler::OnClickVibrationButton() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (save == nullptr) return;
    const bool enabled = !save->Data().HapticEnabled();
    save->Data().SetHapticEnabled(enabled);
    // The haptics engine holds its own flag, so it is set together with the saved one, and before
    // the impact below, which depends on it.
    engine::Haptics::SetEnabled(enabled);
    RefreshSwitches();
    engine::Haptics::LightImpact();  // felt only when vibration has just been switched on
}

void SettingWindowHandler::OnClickSoundButton() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (save == nullptr) return;
    save->Data().SetSoundsEnabled(!save->Data().SoundsEnabled());
    RefreshSwitches();
}

void SettingWindowHandler::OnPressedVersionText() {
    _isVersionTextPressing = true;
}

void SettingWindowHandler::OnReleaseVersionText() {
    _isVersionTextPressing = false;
}

void SettingWindowHandler::Update() {
    if (_isVersionTextPressing) {
        _versionTextPressingTime += engine::Time::DeltaTime();
        // The limit itself is not enough: a count of 4.99 s plus a frame of 0.02 s gives 5.01 s
        // and fires.
        if (_versionTextPressingTime > DEBUG_HOLD_SECONDS) {
            // Holding on raises nothing more: only a new press starts the count again.
            _isVersionTextPressing = false;
            InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
            OnClickCloseButton();
            engine::Haptics::SuccessImpact();
        }
    }
    // Clears the count after a release and also in the same frame as the unlock above, so the next
    // press starts from zero.
    if (!_isVersionTextPressing && _versionTextPressingTime != 0.0f) _versionTextPressingTime = 0.0f;
}

void SettingWindowHandler::WindowWillAppear() {
    if (!_popupBase) return;
    engine::Transform& popup = _popupBase->GetTransform();
    // A scale tween still running from an earlier opening would pull against the new one, so it is
    // stopped before the scale is set to zero.
    Tweens::Kill(&popup);
    popup.SetLocalScale(engine::Vector3(0.0f));
    Tweens::Scale(popup, 1.0f, POPUP_SECONDS).SetEase(engine::Ease::OutBack);
}

void SettingWindowHandler::WindowDidDisappear() {
    if (!_popupBase) return;
    Tweens::Kill(&_popupBase->GetTransform());
    _popupBase->GetTransform().SetLocalScale(engine::Vector3(0.0f));
}

}  // namespace game
