#pragma once
// The root of the main scene's user interface. It holds each managed window, hides them
// all when created, and shows or hides them by WindowType in answer to game events and to
// the windows' own calls. Every change of visibility is a linear fade of the window's
// canvas group; input is switched at the call, and a window with an IWindowLifecycle
// component is told when the fade begins and ends (its canvas is switched with it).
// Which windows are visible lives in their canvas groups and canvases, not here.
//
// Windows the first frames do not show may be given as templates instead of built windows
// (the _…WindowTemplate fields): the manager builds each, hidden and in its drawing place
// among the root's windows, the first time it is needed, so a start pays only for what it
// draws. The settings popup and the skin shop are built when first shown; the failed
// window when the pilot dies (1.2 s before it shows); the result window when the level's
// play begins, since it credits the reward as the last phase ends. The testers' window is
// built when first shown and, once shown in this run, with every new scene (what a tester
// chose there must reach the reloaded level). The two template windows, which the manager
// never shows, are built only when asked for (BuildWindow).

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Component.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/ui/WindowType.h"

namespace game {

class UIManager final : public engine::Component,
                        public IEventSubscribable<GameEventType>,
                        public IEventSubscribable<SystemEventType> {
public:
    CHOPPER_COMPONENT(UIManager)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_buildPhaseWindow", _buildPhaseWindow);
        Field(v, "_playingWindow", _playingWindow);
        Field(v, "_settingWindow", _settingWindow);
        Field(v, "_skinShopWindow", _skinShopWindow);
        Field(v, "_resultWindow", _resultWindow);
        Field(v, "_failedWindow", _failedWindow);
        Field(v, "_debugButtonWindow", _debugButtonWindow);
        Field(v, "_debugWindow", _debugWindow);
        Field(v, "_settingWindowTemplate", _settingWindowTemplate);
        Field(v, "_skinShopWindowTemplate", _skinShopWindowTemplate);
        Field(v, "_resultWindowTemplate", _resultWindowTemplate);
        Field(v, "_failedWindowTemplate", _failedWindowTemplate);
        Field(v, "_templateResultWindowTemplate", _templateResultWindowTemplate);
        Field(v, "_templateFailedWindowTemplate", _templateFailedWindowTemplate);
        Field(v, "_debugWindowTemplate", _debugWindowTemplate);
    }

    static constexpr float REBUILD_SHOW_DELAY = 0.5f;
    static constexpr float RESULT_SHOW_DELAY = 0.5f;
    static constexpr float FAILED_SHOW_DELAY = 1.2f;
    static constexpr float END_WINDOW_FADE = 0.3f;

    void Awake() override;  // subscribes; checks the references; hides every window
    void Start() override;  // builds the testers' window when it was shown before in this run
    void OnDestroy() override;

    // Fades a window in or out over `duration` after `delay`; returns at once. The
    // template windows and unknown values are ignored.
    void SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay);

    // The window's scene object, built now from its template when it is not built yet;
    // null when the scene has neither.
    engine::GameObject* BuildWindow(WindowType windowType);
    bool IsWindowBuilt(WindowType windowType) const;

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(SystemEventType eventType) override;

    static void Reset();  // process reset only

private:
    engine::Component* WindowOf(WindowType windowType) const;
    engine::Handle<engine::Component>* SlotOf(WindowType windowType);
    const engine::Handle<engine::TemplateAsset>* TemplateOf(WindowType windowType) const;
    void PlaceInDrawingOrder(WindowType windowType, engine::Transform& window);
    void Fade(engine::GameObject& window, bool isVisible, float duration, float delay);
    engine::Routine FadeAfterStart(WindowType windowType, bool isVisible, float duration, float delay);
    engine::Routine OnLevelCompleted();
    engine::Routine OnLevelFailed();

    // Any component on the window's scene object will do: only the object is used.
    engine::Handle<engine::Component> _buildPhaseWindow;
    engine::Handle<engine::Component> _playingWindow;
    engine::Handle<engine::Component> _settingWindow;
    engine::Handle<engine::Component> _skinShopWindow;
    engine::Handle<engine::Component> _resultWindow;
    engine::Handle<engine::Component> _failedWindow;
    engine::Handle<engine::Component> _debugButtonWindow;
    engine::Handle<engine::Component> _debugWindow;
    engine::Handle<engine::TemplateAsset> _settingWindowTemplate;
    engine::Handle<engine::TemplateAsset> _skinShopWindowTemplate;
    engine::Handle<engine::TemplateAsset> _resultWindowTemplate;
    engine::Handle<engine::TemplateAsset> _failedWindowTemplate;
    engine::Handle<engine::TemplateAsset> _templateResultWindowTemplate;
    engine::Handle<engine::TemplateAsset> _templateFailedWindowTemplate;
    engine::Handle<engine::Component> _templateResultWindow;  // built when asked for, never driven
    engine::Handle<engine::Component> _templateFailedWindow;
    engine::Handle<engine::TemplateAsset> _debugWindowTemplate;

    inline static bool _debugWindowShown = false;
};

}  // namespace game
