#pragma once
// Small windows built in code for the window tests, and the settings and save data the
// windows read.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IWindowLifecycle.h"
#include "support/EngineTest.h"

namespace ui_test {

// Writes down each lifecycle call with the window's alpha and canvas state at that moment.
class LifecycleProbe final : public engine::Component, public game::IWindowLifecycle {
public:
    CHOPPER_COMPONENT(LifecycleProbe)
    void WindowWillAppear() override { Note("WillAppear"); }
    void WindowDidAppear() override { Note("DidAppear"); }
    void WindowWillDisappear() override { Note("WillDisappear"); }
    void WindowDidDisappear() override { Note("DidDisappear"); }

    struct Call {
        std::string name;
        float alpha;
        bool canvasEnabled;
    };
    std::vector<Call> calls;
    std::vector<std::string> Names() const;

private:
    void Note(const char* name);
};

// A screen-space window: canvas, canvas group, and a lifecycle probe when asked.
engine::GameObject& MakeWindow(const std::string& name, engine::Transform* parent, bool withLifecycle);

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override;  // settings loaded, a save data manager with an empty record
    // The shipped content (templates, weapons, choppers, languages) instead of the test's.
    void UseShippedContent() { _shipped = true; }
    void ConfigureEngine(engine::EngineOptions& options) override;
    // A finger as the input script drives it: the touch and the left mouse button together
    // (a cancelled touch releases the mouse). Applied at the next frame's start.
    void Touch(engine::TouchAction action, float x, float y);

private:
    bool _shipped = false;
};

}  // namespace ui_test
