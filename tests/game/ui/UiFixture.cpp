/*
 * Builds the small windows, lifecycle records and simulated touches that the window tests share,
 * on top of the engine fixture. The base SetUp must run first, because it resets the process state
 * and creates the engine that the settings and the save data object rely on.
 */
#include "UiFixture.h"

#include "engine/input/InputSystem.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace ui_test {

std::vector<std::string> LifecycleProbe::Names() const {
    std::vector<std::string> names;
    for (const Call& call : calls)
        names.push_back(call.name);
    return names;
}

void LifecycleProbe::Note(const char* name) {
    const auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    const auto* canvas = GetGameObject().GetComponent<engine::Canvas>();
    // An alpha of -1 marks a window without a CanvasGroup, distinct from a hidden one at 0. A
    // missing canvas reads the same as a disabled one.
    calls.push_back(
        {name, group != nullptr ? group->Alpha() : -1.0f, canvas != nullptr && canvas->Enabled()});
}

engine::GameObject& MakeWindow(const std::string& name, engine::Transform* parent, bool withLifecycle) {
    engine::GameObject& window = *engine::GameObject::Create(name);
    if (parent != nullptr) window.GetTransform().SetParent(parent, false);
    window.AddComponent<engine::RectTransform>();
    window.AddComponent<engine::Canvas>();
    window.AddComponent<engine::CanvasGroup>();
    if (withLifecycle) window.AddComponent<LifecycleProbe>();
    return window;
}

void UiTest::ConfigureEngine(engine::EngineOptions& options) {
    // Runs inside EngineTest::SetUp, so UseShippedContent has an effect only if called before
    // UiTest::SetUp.
    if (_shipped) options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
}

void UiTest::SetUp() {
    EngineTest::SetUp();
    game::GameSetting::LoadSettings();
    engine::GameObject::Create("SaveDataManager")->AddComponent<game::SaveDataManager>();
}

void UiTest::Touch(engine::TouchAction action, float x, float y) {
    engine::InputSystem& input = *GetEngine().GetSystem<engine::InputSystem>();
    // Finger 0 and mouse button 0 are used throughout, so only one finger can be simulated.
    input.QueueTouch(action, 0, {x, y});
    if (action == engine::TouchAction::Down) input.QueueMouseButton(0, true, {x, y});
    if (action == engine::TouchAction::Move) input.QueueMouseMove({x, y});
    if (action == engine::TouchAction::Up || action == engine::TouchAction::Cancel)
        input.QueueMouseButton(0, false, {x, y});
}

}  // namespace ui_test
