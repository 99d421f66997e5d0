/*
 * Builds, hides and shows the game's windows in answer to game events. Each window type maps to a
 * slot, and some also to a template from which BuildWindow fills the slot on demand.
 * SetWindowVisible is the common path for showing and hiding: it finds or builds the window,
 * switches its input, and starts a fade whose start and end call the window's lifecycle methods
 * and switch its canvas. The template windows can be built here but are left out of that path.
 */
#include "game/ui/UIManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/IWindowLifecycle.h"
#include "game/ui/ResultWindowHandler.h"

namespace game {

namespace {

// The order in which a new window manager hides its windows.
constexpr WindowType HIDDEN_AT_START[] = {WindowType::BuildPhase, WindowType::Playing,    WindowType::Setting,
                                          WindowType::SkinShop,   WindowType::Result,     WindowType::Failed,
                                          WindowType::DebugMenu,  WindowType::DebugButton};

// The order the windows draw in, bottom first: a window built later takes its place here.
constexpr WindowType DRAWING_ORDER[] = {
    WindowType::BuildPhase,     WindowType::Playing,        WindowType::Result,  WindowType::Failed,
    WindowType::TemplateResult, WindowType::TemplateFailed, WindowType::Setting, WindowType::SkinShop,
    WindowType::DebugButton,    WindowType::DebugMenu};

// These two types have slots and templates, so BuildWindow can make them, but WindowOf and
// SetWindowVisible pass them by.
constexpr bool IsTemplateWindow(WindowType windowType) {
    return windowType == WindowType::TemplateResult || windowType == WindowType::TemplateFailed;
}

// Their entry animations start from the places their Start sets the pieces in.
constexpr bool EntryNeedsStart(WindowType windowType) {
    return windowType == WindowType::Result || windowType == WindowType::Failed;
}

// Stops with a content error naming the manager and the window when a part the fade relies on is
// absent. A null window passes, since a scene may do without it or have it built later.
void CheckWindow(const engine::Component* window, const engine::Component& owner) {
    if (window == nullptr) return;
    const engine::GameObject& object = window->GetGameObject();
    const auto fail = [&](const char* what) {
        throw engine::ContentError("UIManager on '" + owner.GetGameObject().Name() + "': window '" +
                                   object.Name() + "' " + what);
    };
    // SetWindowVisible would quietly do nothing for a window without this group, so its absence is
    // reported here instead.
    if (object.GetComponent<engine::CanvasGroup>() == nullptr) fail("has no CanvasGroup");
    // Fade switches the canvas of windows that take lifecycle calls; a window without the
    // lifecycle interface is just faded and needs no canvas of its own.
    if (object.GetComponent<IWindowLifecycle>() != nullptr &&
        object.GetComponent<engine::Canvas>() == nullptr)
        fail("has no Canvas");
}

}  // namespace

void UIManager::Awake() {
    InGameEvents::Subscribe(this);
    // All windows are checked before the first is hidden, so a content error is thrown before any
    // window's state is touched.
    for (const WindowType type : HIDDEN_AT_START)
        CheckWindow(WindowOf(type), *this);
    for (const WindowType type : HIDDEN_AT_START)
        SetWindowVisible(type, false, 0.0f, 0.0f);
}

void UIManager::Start() {
    // The flag is set when the debug menu is asked to show and cleared by Reset. The menu built
    // here still starts hidden, because BuildWindow ends by hiding it.
    if (_debugWindowShown) BuildWindow(WindowType::DebugMenu);
}

// Returns the window's object, building it if its slot is empty, or null when the type has no slot
// or no template. A window already built is returned untouched, so callers may ask ahead of time
// and more than once.
engine::GameObject* UIManager::BuildWindow(WindowType windowType) {
    engine::Handle<engine::Component>* slot = SlotOf(windowType);
    if (slot == nullptr) return nullptr;
    if (*slot) return &slot->Get()->GetGameObject();
    const engine::Handle<engine::TemplateAsset>* source = TemplateOf(windowType);
    if (source == nullptr || !*source) return nullptr;
    engine::GameObject* window = engine::Instantiate((*source)->Root(), &GetTransform());
    // The slot takes the transform, as it holds any component and reaches the window through its
    // object. It must be filled before the steps below, because CheckWindow and SetWindowVisible
    // find the window through it.
    slot->Reset(&window->GetTransform());
    PlaceInDrawingOrder(windowType, window->GetTransform());
    if (IsTemplateWindow(windowType)) return window;  // hidden by its own content
    CheckWindow(slot->Get(), *this);
    // This call cannot lead back into BuildWindow, since SetWindowVisible builds only when asked
    // to show.
    SetWindowVisible(windowType, false, 0.0f, 0.0f);
    return window;
}

bool UIManager::IsWindowBuilt(WindowType windowType) const {
    // SlotOf is not const because BuildWindow writes through its result; here the slot is just
    // read.
    const engine::Handle<engine::Component>* slot = const_cast<UIManager*>(this)->SlotOf(windowType);
    return slot != nullptr && *slot;
}

// Before the first built window that draws over it; last when there is none.
void UIManager::PlaceInDrawingOrder(WindowType windowType, engine::Transform& window) {
    const auto* at = std::find(std::begin(DRAWING_ORDER), std::end(DRAWING_ORDER), windowType);
    // The search starts after the window's own place, so it does not find itself in its freshly
    // filled slot. A type missing from the list keeps the iterator at the end and skips the loop.
    // For example, the settings window looks for the skin shop, then the debug button, then the
    // debug menu; if the shop is not built and the button is at sibling index 2, the settings
    // window is put at 2.
    for (const auto* above = at == std::end(DRAWING_ORDER) ? at : at + 1; above != std::end(DRAWING_ORDER);
         ++above) {
        const engine::Handle<engine::Component>* slot = SlotOf(*above);
        const engine::Component* other = slot != nullptr ? slot->Get() : nullptr;
        // A sibling index has meaning among children of one parent, so a window placed elsewhere
        // in the scene is passed over.
        if (other != nullptr && other->GetTransform().Parent() == &GetTransform()) {
            window.SetSiblingIndex(other->GetTransform().SiblingIndex());
            return;
        }
    }
}

void UIManager::Reset() {
    _debugWindowShown = false;
}

void UIManager::OnDestroy() {
    InGameEvents::Dispose(this);
}

// The windows the manager drives: the template windows are not among them.
engine::Component* UIManager::WindowOf(WindowType windowType) const {
    // Returning null here keeps the template windows out of the fades even when their slots are
    // filled.
    if (IsTemplateWindow(windowType)) return nullptr;
    const engine::Handle<engine::Component>* slot = const_cast<UIManager*>(this)->SlotOf(windowType);
    return slot != nullptr ? slot->Get() : nullptr;
}

// The one mapping from type to slot; a new window type needs a case here, or building and showing
// it do nothing.
engine::Handle<engine::Component>* UIManager::SlotOf(WindowType windowType) {
    switch (windowType) {
        case WindowType::BuildPhase:
            return &_buildPhaseWindow;
        case WindowType::Playing:
            return &_playingWindow;
        case WindowType::Setting:
            return &_settingWindow;
        case WindowType::SkinShop:
            return &_skinShopWindow;
        case WindowType::Result:
            return &_resultWindow;
        case WindowType::Failed:
            return &_failedWindow;
        case WindowType::TemplateResult:
            return &_templateResultWindow;
        case WindowType::TemplateFailed:
            return &_templateFailedWindow;
        case WindowType::DebugButton:
            return &_debugButtonWindow;
        case WindowType::DebugMenu:
            return &_debugWindow;
        default:
            return nullptr;
    }
}

// The build, playing and debug button windows have no template, so BuildWindow can return them
// when their slots are already filled but cannot create them.
const engine::Handle<engine::TemplateAsset>* UIManager::TemplateOf(WindowType windowType) const {
    switch (windowType) {
        case WindowType::Setting:
            return &_settingWindowTemplate;
        case WindowType::SkinShop:
            return &_skinShopWindowTemplate;
        case WindowType::Result:
            return &_resultWindowTemplate;
        case WindowType::Failed:
            return &_failedWindowTemplate;
        case WindowType::TemplateResult:
            return &_templateResultWindowTemplate;
        case WindowType::TemplateFailed:
            return &_templateFailedWindowTemplate;
        case WindowType::DebugMenu:
            return &_debugWindowTemplate;
        default:
            return nullptr;
    }
}

// A scene may leave out a window it does not have (a level built without the debug
// tools): calls naming it do nothing. Hiding a window not built yet needs no window.
void UIManager::SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) {
    if (IsTemplateWindow(windowType)) return;
    // The order of the tests matters: BuildWindow runs only when showing a window whose slot is
    // empty. The flag is therefore true just when this very call created the window, which decides
    // below whether its fade must wait.
    const bool builtNow = isVisible && WindowOf(windowType) == nullptr && BuildWindow(windowType) != nullptr;
    // Noted before the window is looked up, so the request is remembered even if there is no debug
    // menu to show.
    if (windowType == WindowType::DebugMenu && isVisible) _debugWindowShown = true;
    engine::Component* window = WindowOf(windowType);
    if (window == nullptr) return;
    engine::GameObject& object = window->GetGameObject();
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    // Input is switched at once, while the delay and duration apply to the fade alone; a window
    // that is fading out no longer takes presses.
    group->SetInteractable(isVisible);
    group->SetBlocksRaycasts(isVisible);
    // A window built earlier, as the result window is at level start, goes straight to the fade,
    // and so does a new window whose entry does not depend on Start.
    if (builtNow && EntryNeedsStart(windowType)) {
        StartCoroutine(FadeAfterStart(windowType, isVisible, duration, delay));
        return;
    }
    Fade(object, isVisible, duration, delay);
}

// A window built this frame starts next frame; its fade begins once it has.
engine::Routine UIManager::FadeAfterStart(WindowType windowType, bool isVisible, float duration,
                                          float delay) {
    co_await engine::NextFrame();
    // Looked up again by type, since the window may have gone during the wait.
    if (engine::Component* window = WindowOf(windowType))
        Fade(window->GetGameObject(), isVisible, duration, delay);
}

// Expects an object with a CanvasGroup and does not test for it; SetWindowVisible has done so
// before either route leads here.
void UIManager::Fade(engine::GameObject& object, bool isVisible, float duration, float delay) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    // The callbacks run later than this call, so they hold a handle and look the window up again;
    // if it is gone by then they do nothing.
    const engine::Handle<engine::GameObject> windowObject(&object);
    engine::UiTweens::Fade(*group, isVisible ? 1.0f : 0.0f, duration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .OnStart([windowObject, isVisible] {
            engine::GameObject* target = windowObject.Get();
            auto* lifecycle = target != nullptr ? target->GetComponent<IWindowLifecycle>() : nullptr;
            if (lifecycle == nullptr) return;
            if (isVisible) {
                // The canvas is enabled before the window is told, so that its entry animation
                // begins on a canvas that draws.
                if (auto* canvas = target->GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
                lifecycle->WindowWillAppear();
            } else {
                lifecycle->WindowWillDisappear();
            }
        })
        .OnComplete([windowObject, isVisible] {
            engine::GameObject* target = windowObject.Get();
            auto* lifecycle = target != nullptr ? target->GetComponent<IWindowLifecycle>() : nullptr;
            if (lifecycle == nullptr) return;
            if (isVisible) {
                lifecycle->WindowDidAppear();
            } else {
                lifecycle->WindowDidDisappear();
                // The reverse order on hiding: the window puts its pieces back first, then its
                // canvas stops drawing.
                if (auto* canvas = target->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
            }
        });
}

void UIManager::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            SetWindowVisible(WindowType::BuildPhase, true, 0.0f, 0.0f);
            // The button follows the debug flag both ways: this call also hides it when debugging
            // is off.
            SetWindowVisible(WindowType::DebugButton, GameManager::IsRuntimeDebugEnabled(), 0.0f, 0.0f);
            break;
        case GameEventType::LevelStartButtonPressed:
            // Built well before it is needed, so that it exists when the last phase ends and can
            // later fade in without waiting for its Start.
            BuildWindow(WindowType::Result);
            SetWindowVisible(WindowType::BuildPhase, false, 0.0f, 0.0f);
            SetWindowVisible(WindowType::Playing, true, 0.0f, 0.0f);
            break;
        case GameEventType::PlayerReachLastStartPos:
            SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
            // The delay holds back the fade of the build window, while the playing window is
            // hidden without one.
            SetWindowVisible(WindowType::BuildPhase, true, 0.0f, REBUILD_SHOW_DELAY);
            break;
        case GameEventType::BossBattleButtonPressed:
            // Does nothing if the level start has already built the window.
            BuildWindow(WindowType::Result);
            break;
        case GameEventType::LastPhaseEnded:
            // Built during this event, the window missed it: it is credited here.
            if (IsWindowBuilt(WindowType::Result)) break;
            // The multiplier of 1 leaves the reward equal to the coin count, for example 50 x 1 =
            // 50.
            if (engine::GameObject* window = BuildWindow(WindowType::Result))
                if (auto* result = window->GetComponent<ResultWindowHandler>()) result->OnFinishedEndGame(1);
            break;
        case GameEventType::PlayerReachLevelFinishPos:
            // The result is shown on reaching the finish, apart from the crediting above, so the
            // coins are already counted when the window appears.
            StartCoroutine(OnLevelCompleted());
            break;
        case GameEventType::PlayerDeath:
            StartCoroutine(OnLevelFailed());
            break;
        default:
            break;
    }
}

// Shows the debug button as soon as debugging is unlocked during a run; the StageLoaded case above
// covers levels loaded afterwards.
void UIManager::OnTriggerEvent(SystemEventType eventType) {
    if (eventType == SystemEventType::RuntimeDebugEnabled)
        SetWindowVisible(WindowType::DebugButton, true, 0.0f, 0.0f);
}

engine::Routine UIManager::OnLevelCompleted() {
    // In creative mode the coroutine ends before its first step, so the playing window is left as
    // it is and no result window appears.
    if (GameSetting::General()->IsCreative()) co_return;
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::Wait(RESULT_SHOW_DELAY);
    SetWindowVisible(WindowType::Result, true, END_WINDOW_FADE, 0.0f);
}

engine::Routine UIManager::OnLevelFailed() {
    // Built ahead of the wait, so the call that shows it finds it in its slot and fades it
    // directly instead of going through FadeAfterStart.
    BuildWindow(WindowType::Failed);
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::Wait(FAILED_SHOW_DELAY);
    SetWindowVisible(WindowType::Failed, true, END_WINDOW_FADE, 0.0f);
}

}  // namespace game
