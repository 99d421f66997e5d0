#pragma once
// The window shown when the player's pilot dies: its header and title slide into place,
// and its retry button reloads the level, which replays the same one (the clear count
// has not changed).

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IWindowLifecycle.h"

namespace game {

class FailedWindowHandler final : public engine::Component, public IWindowLifecycle {
public:
    CHOPPER_COMPONENT(FailedWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_headerAreaRect", _headerAreaRect);
        Field(v, "_titleTextRect", _titleTextRect);
    }

    static constexpr float HEADER_SECONDS = 0.4f;
    static constexpr float HEADER_SETTLE = 0.7f;  // the header drops by this part of its raised height
    static constexpr float TITLE_DELAY = 0.1f;

    void Start() override;  // the header and title wait above their places
    void OnClickRetryButton();

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

private:
    engine::Handle<engine::RectTransform> _headerAreaRect;
    engine::Handle<engine::RectTransform> _titleTextRect;
};

}  // namespace game
