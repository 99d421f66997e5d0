#pragma once
// A plain failed window with its own entry: the header drops in, then the title bounces
// down to size while it and the retry button fade in. The window manager does not drive
// it (its window type is ignored), so in a level it stays hidden.

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IWindowLifecycle.h"

namespace game {

class TemplateFailedWindowHandler final : public engine::Component, public IWindowLifecycle {
public:
    CHOPPER_COMPONENT(TemplateFailedWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_headerImageRect", _headerImageRect);
        Field(v, "_titleImage", _titleImage);
        Field(v, "_retryButtonCanvasGroup", _retryButtonCanvasGroup);
    }

    static constexpr float HEADER_SECONDS = 0.4f;
    static constexpr float HEADER_SETTLE = 0.7f;            // as the result window's header
    static constexpr float HEADER_SETTLE_CREATIVE = 0.55f;  // creative headers stay a little lower
    static constexpr float TITLE_WAIT = 0.3f;
    static constexpr float TITLE_SCALE_SECONDS = 0.8f;
    static constexpr float FADE_SECONDS = 0.6f;

    // How far a template window's header drops, as a part of its raised height.
    static float HeaderSettle();

    void Start() override;
    void OnClickRetryButton();

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

private:
    engine::Routine Enter();

    engine::Handle<engine::RectTransform> _headerImageRect;
    engine::Handle<engine::Image> _titleImage;
    engine::Handle<engine::CanvasGroup> _retryButtonCanvasGroup;
};

}  // namespace game
