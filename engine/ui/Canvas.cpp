#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    if (IsRootCanvas() && IsScreenSpace()) UpdateScreenRect();
}

Canvas* Canvas::ParentCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas())
        canvas = parent;
    return *canvas;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->_overrideSorting) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) break;
        canvas = parent;
    }
    return canvas->_sortingOrder;
}

bool Canvas::IsVisible() const {
    for (const Canvas* canvas = this; canvas != nullptr; canvas = canvas->ParentCanvas()) {
        if (!canvas->IsActiveAndEnabled()) return false;
    }
    return true;
}

void Canvas::UpdateScreenRect() {
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const CanvasScaler* scaler = GetGameObject().GetComponent<CanvasScaler>();
    _scaleFactor = scaler != nullptr ? scaler->ScaleFactorFor(screen) : 1.0f;
    if (_scaleFactor <= 0.0f) _scaleFactor = 1.0f;
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) rect = GetGameObject().AddComponent<RectTransform>();
    Transform& transform = GetTransform();
    transform.SetLocalPositionAndRotation({screen.x * 0.5f, screen.y * 0.5f, 0.0f}, QUATERNION_IDENTITY);
    transform.SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
    const Vector2 size = screen / _scaleFactor;
    if (rect->AnchorMin() != Vector2(0.0f) || rect->AnchorMax() != Vector2(0.0f) ||
        rect->Pivot() != Vector2(0.5f) || rect->SizeDelta() != size) {
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
}

}  // namespace engine
