#pragma once
// A plain result window with its own entry: the header drops in, the title pops up and
// fades in, confetti bursts, then the next-level button fades in and starts to pulse.
// The window manager does not drive it (its window type is ignored), so in a level it
// stays hidden.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/HTRoundedButton.h"
#include "game/ui/IWindowLifecycle.h"

namespace game {

class TemplateResultWindowHandler final : public engine::Component, public IWindowLifecycle {
public:
    CHOPPER_COMPONENT(TemplateResultWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_headerImageRect", _headerImageRect);
        Field(v, "_clearLevelText", _clearLevelText);
        Field(v, "_titleImage", _titleImage);
        Field(v, "_nextLevelButton", _nextLevelButton);
        Field(v, "_confettiEffects", _confettiEffects);
    }

    static constexpr float HEADER_SECONDS = 0.4f;
    static constexpr float TITLE_WAIT = 0.3f;
    static constexpr float TITLE_SCALE_SECONDS = 0.4f;
    static constexpr float TITLE_FADE_SECONDS = 0.3f;
    static constexpr float BUTTON_FADE_SECONDS = 0.4f;

    void Awake() override;  // takes the title's and button's canvas groups; writes the caption
    void Start() override;
    void OnClickNextLevelButton();

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

private:
    engine::Routine Enter();

    engine::Handle<engine::RectTransform> _headerImageRect;
    engine::Handle<engine::Text> _clearLevelText;
    engine::Handle<engine::Image> _titleImage;
    engine::Handle<HTRoundedButton> _nextLevelButton;
    std::vector<engine::Handle<engine::ParticleSystem>> _confettiEffects;

    engine::Handle<engine::CanvasGroup> _titleImageCanvasGroup;
    engine::Handle<engine::CanvasGroup> _nextLevelButtonCanvasGroup;
};

}  // namespace game
