#pragma once
// The debug window's camera page: the playing camera's local X and Y angle, its follow
// damping along X, Y and Z, its field of view, and camera shake. The defaults are taken
// from the playing camera each time the camera rig has set it up (before that, the
// authored ones hold; a page built after that takes them at its Start). A page given no
// camera uses the rig's battle camera and shake.

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/save/DebugSettings.h"

namespace game {

class DebugCameraView final : public engine::Component,
                              public IEventSubscribable<DebugEventType>,
                              public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(DebugCameraView)
    void VisitFields(engine::FieldVisitor& v) override;

    enum Value { RotX = 0, RotY, DampingX, DampingY, DampingZ, FOV, VALUE_COUNT };
    struct Range {
        float min;
        float max;
    };
    static constexpr Range RANGES[VALUE_COUNT] = {{0.0f, 90.0f}, {-180.0f, 180.0f}, {0.0f, 10.0f},
                                                  {0.0f, 10.0f}, {0.0f, 10.0f},     {0.0f, 120.0f}};
    static float DebugSettings::*const FIELDS[VALUE_COUNT];

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEvent(DebugEventType eventType) override;
    void OnTriggerEvent(GameEventType eventType) override;  // SuccessCameraInit: the defaults

    void SyncSettings();
    void OnEnableShakeToggleChanged();
    void OnSliderChanged(Value value);
    void OnPlayingCamRotXSliderChanged() { OnSliderChanged(RotX); }
    void OnPlayingCamRotYSliderChanged() { OnSliderChanged(RotY); }
    void OnPlayingCamDampingXSliderChanged() { OnSliderChanged(DampingX); }
    void OnPlayingCamDampingYSliderChanged() { OnSliderChanged(DampingY); }
    void OnPlayingCamDampingZSliderChanged() { OnSliderChanged(DampingZ); }
    void OnPlayingCamFOVSliderChanged() { OnSliderChanged(FOV); }
    void OnClickResetShakeButton();
    void OnClickResetRotButton();
    void OnClickResetDampButton();
    void OnClickResetFOVButton();

    engine::VirtualCamera* PlayingCam() const { return _playingCam.Get(); }

private:
    void TakeDefaults();
    void Apply(Value value, float v);
    void ResetSlider(Value value);

    engine::Handle<engine::Toggle> _enableShakeToggle;
    engine::Handle<engine::Slider> _sliders[VALUE_COUNT];
    engine::Handle<engine::Text> _labels[VALUE_COUNT];
    engine::Handle<engine::ImpulseSource> _playingCamImpulseSource;
    engine::Handle<engine::VirtualCamera> _playingCam;  // its own follow damping is the framing's
    bool _defaultEnableShake = true;
    float _defaults[VALUE_COUNT] = {10.0f, 0.0f, 0.6f, 0.6f, 0.6f, 45.0f};
    bool _defaultsTaken = false;
};

}  // namespace game
