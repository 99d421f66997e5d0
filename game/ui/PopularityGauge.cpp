/*
 * Animates two bar images to one fill value and turns the gauge with the main camera. Awake
 * subscribes, fills both bars, looks up the camera and then switches the object off, so it must be
 * activated before it shows. SetBarValue keeps its sequence in a handle, which lets a newer value
 * replace a running fill.
 */
#include "game/ui/PopularityGauge.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/InGameEvents.h"

namespace game {

void PopularityGauge::Awake() {
    InGameEvents::Subscribe(this);
    if (_barFillImage) _barFillImage->SetFillAmount(1.0f);
    if (_barFillShadowImage) _barFillShadowImage->SetFillAmount(1.0f);
    if (engine::Camera* camera = engine::Camera::Main()) _mainCamTransform = &camera->GetTransform();
    GetGameObject().SetActive(false);
}

void PopularityGauge::LateUpdate() {
    if (_mainCamTransform) GetTransform().SetRotation(_mainCamTransform->Rotation());
}

void PopularityGauge::OnDestroy() {
    InGameEvents::Dispose(this);
}

void PopularityGauge::SetBarValue(float value) {
    // Killed, not rewound, so the new fill continues from what is on screen.
    _barFillSeq.Kill();
    engine::Sequence& fill = engine::Tweens::NewSequence();
    if (_barFillImage)
        fill.Join(engine::UiTweens::FillAmount(*_barFillImage, value, FILL_SECONDS)
                      .SetEase(engine::Ease::OutQuart));
    if (_barFillShadowImage)
        fill.Join(engine::UiTweens::FillAmount(*_barFillShadowImage, value, FILL_SECONDS)
                      .SetEase(engine::Ease::OutQuart));
    fill.SetTarget(this);
    _barFillSeq = fill;
}

}  // namespace game
