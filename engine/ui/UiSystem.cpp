#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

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
