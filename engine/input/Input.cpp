/*
 * Passes game code's input queries on to the running engine's InputSystem. The system is looked up
 * again on each call and no state is kept here, so the answers follow an engine that starts or
 * stops between calls. When there is no system, a query gives its idle value and the setter does
 * nothing.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

InputSystem* System() {
    return Engine::HasInstance() ? Engine::Instance().GetSystem<InputSystem>() : nullptr;
}

}  // namespace

int Input::TouchCount() {
    const InputSystem* system = System();
    return system != nullptr ? system->TouchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* system = System();
    // A bad index gives a default Touch, so a loop over an outdated count reads nothing out of
    // range.
    if (system == nullptr || index < 0 || index >= system->TouchCount()) return Touch{};
    return system->GetTouch(index);
}

bool Input::GetMouseButton(int button) {
    const InputSystem* system = System();
    return system != nullptr && system->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* system = System();
    return system != nullptr && system->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    const InputSystem* system = System();
    return system != nullptr && system->GetMouseButtonUp(button);
}

Vector3 Input::MousePosition() {
    const InputSystem* system = System();
    if (system == nullptr) return VECTOR3_ZERO;
    const Vector2 position = system->MousePosition();
    return {position.x, position.y, 0.0f};
}

std::optional<Vector2> Input::PointerPosition(int pointerId) {
    const InputSystem* system = System();
    return system != nullptr ? system->PointerPosition(pointerId) : std::nullopt;
}

bool Input::IsPointerOverUi(int pointerId) {
    const InputSystem* system = System();
    return system != nullptr && system->IsPointerOverUi(pointerId);
}

bool Input::HasPointerOverUiQuery() {
    const InputSystem* system = System();
    return system != nullptr && system->HasPointerOverUiQuery();
}

void Input::SetPointerOverUiQuery(std::function<bool(int pointerId)> query) {
    // Without a system the query is dropped, not kept for later, so it has to be registered once
    // the input system exists.
    if (InputSystem* system = System()) system->SetPointerOverUiQuery(std::move(query));
}

}  // namespace engine
