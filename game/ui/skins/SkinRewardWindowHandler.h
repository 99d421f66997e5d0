#pragma once
// A window that presents a skin as a reward: the skin display's live preview with confetti,
// a use button and a go-on button that reloads the level. It shows whatever model the
// display shows, and has the display render only while it is on screen. The window
// manager does not drive it (its opener calls the lifecycle).

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "game/ui/IWindowLifecycle.h"
#include "game/ui/skins/SkinDisplay.h"

namespace game {

class SkinRewardWindowHandler final : public engine::Component, public IWindowLifecycle {
public:
    CHOPPER_COMPONENT(SkinRewardWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_skinDisplayRawImage", _skinDisplayRawImage);
        Field(v, "_confettiEffects", _confettiEffects);
    }
    void Awake() override;  // finds the skin display by tag

    void WindowWillAppear() override;  // the preview texture into the raw image, rendering
    void WindowDidAppear() override;   // confetti, in list order
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override;  // the preview stops rendering

    void OnClickUseButton() {}   // using a reward skin is not offered yet
    void OnClickNotUseButton();  // reloads the level (progress is saved first)

private:
    engine::Handle<engine::RawImage> _skinDisplayRawImage;
    std::vector<engine::Handle<engine::ParticleSystem>> _confettiEffects;
    engine::Handle<SkinDisplay> _skinDisplay;
};

}  // namespace game
