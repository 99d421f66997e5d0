#pragma once
// The small window with the button that opens the debug window. The window manager shows
// it once runtime debugging is on (held version text in the settings window).

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/ui/IWindowLifecycle.h"

namespace game {

class UIManager;

class DebugButtonWindowHandler final : public engine::Component,
                                       public IWindowLifecycle,
                                       public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(DebugButtonWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_debugMenuButton", _debugMenuButton);
        Field(v, "_debugButtonImage", _debugButtonImage);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType) override {}

    void WindowWillAppear() override {}
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    void OnClickDebugMenuButton();  // the debug window, at once

private:
    engine::Handle<engine::Button> _debugMenuButton;
    engine::Handle<engine::Image> _debugButtonImage;
    engine::Handle<UIManager> _uiManager;
};

}  // namespace game
