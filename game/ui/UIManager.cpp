#include "game/ui/UIManager.h"

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/IWindowLifecycle.h"

namespace game {

namespace {

// The order in which a new window manager hides its windows.
constexpr WindowType HIDDEN_AT_START[] = {WindowType::BuildPhase, WindowType::Playing,    WindowType::Setting,
                                          WindowType::SkinShop,   WindowType::Result,     WindowType::Failed,
                                          WindowType::DebugMenu,  WindowType::DebugButton};

void CheckWindow(const engine::Component* window, const engine::Component& owner) {
    if (window == nullptr) return;
    const engine::GameObject& object = window->GetGameObject();
    const auto fail = [&](const char* what) {
        throw engine::ContentError("UIManager on '" + owner.GetGameObject().Name() + "': window '" +
                                   object.Name() + "' " + what);
    };
    if (object.GetComponent<engine::CanvasGroup>() == nullptr) fail("has no CanvasGroup");
    if (object.GetComponent<IWindowLifecycle>() != nullptr &&
        object.GetComponent<engine::Canvas>() == nullptr)
        fail("has no Canvas");
}

}  // namespace

void UIManager::Awake() {
    InGameEvents::Subscribe(this);
    for (const WindowType type : HIDDEN_AT_START)
        CheckWindow(WindowOf(type), *this);
    for (const WindowType type : HIDDEN_AT_START)
        SetWindowVisible(type, false, 0.0f, 0.0f);
}

void UIManager::Start() {
    if (_debugWindowShown) BuildDebugWindow();
}

void UIManager::BuildDebugWindow() {
    if (_debugWindow || !_debugWindowTemplate) return;
    engine::GameObject* window = engine::Instantiate(_debugWindowTemplate->Root(), &GetTransform());
    _debugWindow.Reset(&window->GetTransform());
    CheckWindow(_debugWindow.Get(), *this);
    SetWindowVisible(WindowType::DebugMenu, false, 0.0f, 0.0f);
}

void UIManager::Reset() {
    _debugWindowShown = false;
}

void UIManager::OnDestroy() {
    InGameEvents::Dispose(this);
}

engine::Component* UIManager::WindowOf(WindowType windowType) const {
    switch (windowType) {
        case WindowType::BuildPhase:
            return _buildPhaseWindow.Get();
        case WindowType::Playing:
            return _playingWindow.Get();
        case WindowType::Setting:
            return _settingWindow.Get();
        case WindowType::SkinShop:
            return _skinShopWindow.Get();
        case WindowType::Result:
            return _resultWindow.Get();
        case WindowType::Failed:
            return _failedWindow.Get();
        case WindowType::DebugButton:
            return _debugButtonWindow.Get();
        case WindowType::DebugMenu:
            return _debugWindow.Get();
        default:
            return nullptr;
    }
}

// A scene may leave out a window it does not have (a level built without the debug
// tools): calls naming it do nothing.
void UIManager::SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) {
    if (windowType == WindowType::DebugMenu && isVisible) {
        BuildDebugWindow();
        _debugWindowShown = true;
    }
    engine::Component* window = WindowOf(windowType);
    if (window == nullptr) return;
    engine::GameObject& object = window->GetGameObject();
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    group->SetInteractable(isVisible);
    group->SetBlocksRaycasts(isVisible);

    const engine::Handle<engine::GameObject> windowObject(&object);
    engine::UiTweens::Fade(*group, isVisible ? 1.0f : 0.0f, duration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .OnStart([windowObject, isVisible] {
            engine::GameObject* target = windowObject.Get();
            auto* lifecycle = target != nullptr ? target->GetComponent<IWindowLifecycle>() : nullptr;
            if (lifecycle == nullptr) return;
            if (isVisible) {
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
                if (auto* canvas = target->GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
            }
        });
}

void UIManager::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            SetWindowVisible(WindowType::BuildPhase, true, 0.0f, 0.0f);
            SetWindowVisible(WindowType::DebugButton, GameManager::IsRuntimeDebugEnabled(), 0.0f, 0.0f);
            break;
        case GameEventType::LevelStartButtonPressed:
            SetWindowVisible(WindowType::BuildPhase, false, 0.0f, 0.0f);
            SetWindowVisible(WindowType::Playing, true, 0.0f, 0.0f);
            break;
        case GameEventType::PlayerReachLastStartPos:
            SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
            SetWindowVisible(WindowType::BuildPhase, true, 0.0f, REBUILD_SHOW_DELAY);
            break;
        case GameEventType::PlayerReachLevelFinishPos:
            StartCoroutine(OnLevelCompleted());
            break;
        case GameEventType::PlayerDeath:
            StartCoroutine(OnLevelFailed());
            break;
        default:
            break;
    }
}

void UIManager::OnTriggerEvent(SystemEventType eventType) {
    if (eventType == SystemEventType::RuntimeDebugEnabled)
        SetWindowVisible(WindowType::DebugButton, true, 0.0f, 0.0f);
}

engine::Routine UIManager::OnLevelCompleted() {
    if (GameSetting::General()->IsCreative()) co_return;
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::Wait(RESULT_SHOW_DELAY);
    SetWindowVisible(WindowType::Result, true, END_WINDOW_FADE, 0.0f);
}

engine::Routine UIManager::OnLevelFailed() {
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::Wait(FAILED_SHOW_DELAY);
    SetWindowVisible(WindowType::Failed, true, END_WINDOW_FADE, 0.0f);
}

}  // namespace game
