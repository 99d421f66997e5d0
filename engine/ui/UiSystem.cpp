#include "engine/ui/UiSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(InputSystem* input) {
    if (input == nullptr) return;
    _events.SetPointerSource([input] {
        PointerSample sample;
        if (input->TouchCount() > 0) {
            const Touch& touch = input->GetTouch(0);
            sample.present = true;
            sample.down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
            sample.canceled = touch.phase == TouchPhase::Canceled;
            sample.position = touch.position;
        } else {
            sample.down = input->GetMouseButton(0);
            sample.present = sample.down || input->GetMouseButtonUp(0);
            sample.position = input->MousePosition();
        }
        return sample;
    });
    input->SetPointerOverUiQuery([this, input](int pointerId) {
        if (_events.IsPointerDown()) return _events.IsPointerOverUI();
        const std::optional<Vector2> position = input->PointerPosition(pointerId);
        return position.has_value() && _events.TopmostAt(*position) != nullptr;
    });
}

void UiSystem::UpdateCanvases() {
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (!canvas->IsRootCanvas()) continue;
        if (canvas->IsScreenSpace()) canvas->UpdateScreenRect();
        if (auto* rect = canvas->GetGameObject().GetComponent<RectTransform>()) RebuildLayout(*rect);
    }
}

void UiSystem::OnFrameBegin() {
    UpdateCanvases();
    _events.ProcessPointerSource();
}

void UiSystem::OnRender() {
    UpdateCanvases();
}

}  // namespace engine
