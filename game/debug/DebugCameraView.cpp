/*
 * Ties the camera page's toggle and sliders to the settings being edited and to the live playing
 * camera. One index, Value, runs through the sliders, labels, ranges, defaults and setting
 * members. A sync pushes the settings into the widgets, and a widget's change handler then writes
 * the setting and passes the value on to the camera or the shake source. Resets also go through
 * the widgets, so they take the same path. Awake subscribes to the events and OnDestroy ends the
 * subscription.
 */
#include "game/debug/DebugCameraView.h"

#include <fmt/format.h>

#include "game/camera/CameraRigController.h"
#include "game/core/InGameEvents.h"
#include "game/core/Logger.h"
#include "game/debug/DebugWindowHandler.h"

namespace game {

// Entries must stay in the order of Value: index 5 has to mean FOV here as well as in the ranges,
// defaults, sliders and labels.
float DebugSettings::*const DebugCameraView::FIELDS[VALUE_COUNT] = {
    &DebugSettings::PlayingCamRotX,     &DebugSettings::PlayingCamRotY,
    &DebugSettings::PlayingCamDampingX, &DebugSettings::PlayingCamDampingY,
    &DebugSettings::PlayingCamDampingZ, &DebugSettings::PlayingCamFOV};

void DebugCameraView::VisitFields(engine::FieldVisitor& v) {
    // Also in the order of Value, since the loop below pairs each name with the slider of the same
    // index.
    static constexpr const char* SLIDERS[VALUE_COUNT] = {
        "_playingCamRotXSlider",     "_playingCamRotYSlider",     "_playingCamDampingXSlider",
        "_playingCamDampingYSlider", "_playingCamDampingZSlider", "_playingCamFOVSlider"};
    static constexpr const char* LABELS[VALUE_COUNT] = {
        "_playingCamRotXValueLabel",     "_playingCamRotYValueLabel",     "_playingCamDampingXValueLabel",
        "_playingCamDampingYValueLabel", "_playingCamDampingZValueLabel", "_playingCamFOVValueLabel"};
    Field(v, "_enableShakeToggle", _enableShakeToggle);
    for (int i = 0; i < VALUE_COUNT; ++i) {
        Field(v, SLIDERS[i], _sliders[i]);
        Field(v, LABELS[i], _labels[i]);
    }
    Field(v, "_playingCamImpulseSource", _playingCamImpulseSource);
    Field(v, "_playingCam", _playingCam);
    Field(v, "_defaultEnableShake", _defaultEnableShake);
    Field(v, "_defaultPlayingCamRotX", _defaults[RotX]);
    Field(v, "_defaultPlayingCamRotY", _defaults[RotY]);
    Field(v, "_defaultPlayingCamDampingX", _defaults[DampingX]);
    Field(v, "_defaultPlayingCamDampingY", _defaults[DampingY]);
    Field(v, "_defaultPlayingCamDampingZ", _defaults[DampingZ]);
    Field(v, "_defaultPlayingCamFOV", _defaults[FOV]);
}

void DebugCameraView::Awake() {
    InGameEvents::Subscribe(this);
}

// The testers' window is built when first shown, usually long after the rig set up.
void DebugCameraView::Start() {
    // If the rig set up its cameras before this page existed, its SuccessCameraInit event was
    // missed, so the defaults are taken here. If it hasn't yet, the event will bring them.
    const auto* rig = engine::FindObjectOfType<CameraRigController>();
    if (!_defaultsTaken && rig != nullptr && rig->HasSetUpCameras()) TakeDefaults();
}

void DebugCameraView::OnDestroy() {
    InGameEvents::Dispose(this);
}

void DebugCameraView::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::SuccessCameraInit) TakeDefaults();
}

// Runs again on each SuccessCameraInit, so the defaults follow the latest set-up; the flag only
// keeps Start from repeating the work.
void DebugCameraView::TakeDefaults() {
    _defaultsTaken = true;
    // Fills in just the missing reference, so an assigned camera or shake source is kept.
    if (!_playingCam || !_playingCamImpulseSource) {
        if (const auto* rig = engine::FindObjectOfType<CameraRigController>()) {
            if (!_playingCam) _playingCam = rig->BattleCam();
            if (!_playingCamImpulseSource) _playingCamImpulseSource = rig->ImpulseSource();
        }
    }
    _defaultEnableShake = true;
    // With no camera, the earlier defaults stay as they are.
    if (const engine::VirtualCamera* cam = _playingCam.Get()) {
        const engine::Vector3 angles = cam->GetGameObject().GetTransform().LocalEulerAngles();
        _defaults[RotX] = angles.x;
        _defaults[RotY] = angles.y;
        _defaults[DampingX] = cam->Damping().x;
        _defaults[DampingY] = cam->Damping().y;
        _defaults[DampingZ] = cam->Damping().z;
        _defaults[FOV] = cam->FieldOfView();
    }
    if (DebugWindowHandler::HasEditingSettings()) SyncSettings();
}

void DebugCameraView::OnTriggerEvent(DebugEventType eventType) {
    // Fills the settings only; the widgets move when a sync is asked for.
    if (eventType == DebugEventType::NeedsDefaultValues) {
        DebugSettings& settings = DebugWindowHandler::EditingSettings();
        settings.EnableCamShake = _defaultEnableShake;
        for (int i = 0; i < VALUE_COUNT; ++i)
            settings.*FIELDS[i] = _defaults[i];
    } else if (eventType == DebugEventType::NeedsSyncSettings) {
        SyncSettings();
    }
}

void DebugCameraView::SyncSettings() {
    Logger::Info("DEBUG CAMERA VIEW --> Sync Settings");
    const DebugSettings settings = DebugWindowHandler::EditingSettings();  // handlers below write it
    if (_enableShakeToggle) _enableShakeToggle->SetIsOn(settings.EnableCamShake);
    for (int i = 0; i < VALUE_COUNT; ++i) {
        engine::Slider* slider = _sliders[i].Get();
        if (slider == nullptr) continue;
        // The range goes in before the value, so the value is set against its own limits and not
        // those the slider had before.
        slider->SetMinValue(RANGES[i].min);
        slider->SetMaxValue(RANGES[i].max);
        slider->SetValue(settings.*FIELDS[i]);
    }
}

void DebugCameraView::OnEnableShakeToggleChanged() {
    if (!_enableShakeToggle) return;
    DebugWindowHandler::EditingSettings().EnableCamShake = _enableShakeToggle->IsOn();
    // The toggle acts on the live shake source too, not just on the stored setting.
    if (_playingCamImpulseSource) _playingCamImpulseSource->SetEnabled(_enableShakeToggle->IsOn());
}

void DebugCameraView::OnSliderChanged(Value value) {
    const engine::Slider* slider = _sliders[value].Get();
    if (slider == nullptr) return;
    const float v = slider->Value();
    // The setting is written before the camera is touched, so it is kept even when there is no
    // playing camera and Apply returns early.
    DebugWindowHandler::EditingSettings().*FIELDS[value] = v;
    if (_labels[value]) _labels[value]->SetText(fmt::format("{:.1f}", v));
    Apply(value, v);
}

void DebugCameraView::Apply(Value value, float v) {
    engine::VirtualCamera* cam = _playingCam.Get();
    if (cam == nullptr) return;
    engine::Transform& transform = cam->GetGameObject().GetTransform();
    // Angles and damping are read back first, so that changing one axis leaves the other two
    // alone.
    engine::Vector3 angles = transform.LocalEulerAngles();
    engine::Vector3 damping = cam->Damping();
    switch (value) {
        case RotX:
            angles.x = v;
            transform.SetLocalEulerAngles(angles);
            break;
        case RotY:
            angles.y = v;
            transform.SetLocalEulerAngles(angles);
            break;
        case DampingX:
        case DampingY:
        case DampingZ:
            // The subtraction turns the value into an axis index: DampingZ is 4 and DampingX is 2,
            // giving 2, the Z component. This needs the three damping values to stay adjacent and
            // in X, Y, Z order.
            damping[value - DampingX] = v;
            cam->SetDamping(damping);
            break;
        case FOV:
            cam->SetFieldOfView(v);
            break;
        default:
            break;
    }
}

void DebugCameraView::ResetSlider(Value value) {
    // Moves the slider rather than the camera, leaving the change handler to update setting, label
    // and camera together.
    if (_sliders[value]) _sliders[value]->SetValue(_defaults[value]);
}

void DebugCameraView::OnClickResetShakeButton() {
    if (_enableShakeToggle) _enableShakeToggle->SetIsOn(_defaultEnableShake);
}

void DebugCameraView::OnClickResetRotButton() {
    ResetSlider(RotX);
    ResetSlider(RotY);
}

void DebugCameraView::OnClickResetDampButton() {
    ResetSlider(DampingX);
    ResetSlider(DampingY);
    ResetSlider(DampingZ);
}

void DebugCameraView::OnClickResetFOVButton() {
    ResetSlider(FOV);
}

}  // namespace game
