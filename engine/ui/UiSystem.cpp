/*
 * Runs the UI's share of a frame: it lays out the canvases, feeds pointer and keyboard input to
 * the event system, and supplies draw lists to the renderer. Layout comes before pointer handling
 * so that hits are tested against current rectangles, and runs again in OnRender to take in later
 * changes. Without an input system, layout and drawing still work.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(InputSystem* input) : _input(input) {
    if (input == nullptr) return;
    // The first touch takes precedence over the mouse. On the frame of a release the sample is
    // still present but no longer down, so the release arrives with a position.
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
    // The query captures this, so the system must stay alive and in place while input can call it.
    // During a press the event system answers for the pointer it tracks; otherwise the point is
    // tested afresh.
    input->SetPointerOverUiQuery([this, input](int pointerId) {
        if (_events.IsPointerDown()) return _events.IsPointerOverUI();
        const std::optional<Vector2> position = input->PointerPosition(pointerId);
        return position.has_value() && _events.TopmostAt(*position) != nullptr;
    });
}

void UiSystem::UpdateCanvases() {
    for (Canvas* canvas : std::vector<Canvas*>(Canvas::AllEnabled())) {
        if (!canvas->IsRootCanvas()) continue;
        // The screen rectangle is set first because the layout below is computed from it.
        if (canvas->IsScreenSpace()) canvas->UpdateScreenRect();
        if (auto* rect = canvas->GetGameObject().GetComponent<RectTransform>()) RebuildLayout(*rect);
    }
}

// Called every frame because the renderer may not exist yet; a nonzero id means the provider is
// registered and prevents a second one, which would submit the UI twice.
void UiSystem::ConnectRenderer() {
    if (_rendererProvider != 0) return;
    Renderer* renderer = Engine::Instance().GetSystem<Renderer>();
    if (renderer == nullptr) return;
    _rendererProvider = renderer->AddFrameProvider([](Renderer& target) {
        for (const auto& [order, list] : BuildUiDrawLists())
            target.Submit2D(list, order);
    });
}

void UiSystem::OnFrameBegin() {
    ConnectRenderer();
    UpdateCanvases();
    _events.ProcessPointerSource();
    if (_input == nullptr) return;
    // Text and keys are submitted in the order typed, so a Backspace removes what came before it.
    for (const TextInput& typed : _input->FrameText()) {
        if (typed.key == TextKey::None) {
            _events.SubmitText(typed.text);
        } else {
            _events.SubmitKey(typed.key == TextKey::Backspace ? UiKey::Backspace
                              : typed.key == TextKey::Return  ? UiKey::Return
                                                              : UiKey::Escape);
        }
    }
}

void UiSystem::OnRender() {
    UpdateCanvases();
}

}  // namespace engine
