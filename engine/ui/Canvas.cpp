/*
 * Tracks the enabled canvases and answers questions about their nesting, sorting and screen fit.
 * OnEnable and OnDisable keep a shared list of non-owning pointers, from which EnabledRoots picks
 * and orders the roots. Nesting is not stored: each query climbs through ParentCanvas, so it
 * follows changes in the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*> g_enabled;

// Where an object stands in the hierarchy walk: its scene (the active one first), then
// the sibling index of each ancestor from the root down.
std::vector<int> HierarchyPath(const GameObject& object) {
    // Built from the object upwards and then reversed. A child with sibling index 5 under root 2
    // of the active scene collects 5, 2, 0 and becomes {0, 2, 5}. Compared as vectors, {0, 2}
    // sorts before it and {0, 3} after it, so parents precede their children.
    std::vector<int> path;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        path.push_back(t->SiblingIndex());
    path.push_back(object.GetScene() == &Engine::Instance().ActiveScene() ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void Canvas::Awake() {
    if (IsRootCanvas() && IsScreenSpace()) UpdateScreenRect();
}

void Canvas::OnEnable() {
    g_enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(g_enabled, this);
}

const std::vector<Canvas*>& Canvas::AllEnabled() {
    return g_enabled;
}

void Canvas::ResetEnabled() {
    g_enabled.clear();
}

std::vector<Canvas*> Canvas::EnabledRoots() {
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* canvas : g_enabled) {
        if (canvas->IsRootCanvas()) roots.emplace_back(HierarchyPath(canvas->GetGameObject()), canvas);
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> sorted;
    sorted.reserve(roots.size());
    for (const auto& [path, canvas] : roots)
        sorted.push_back(canvas);
    return sorted;
}

Canvas* Canvas::ParentCanvas() const {
    // Starting at the parent keeps a canvas from finding itself.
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
    // With a root at order 5 and a child at 9, the child gives 5, or 9 if it overrides; canvases
    // below an overriding child then inherit 9.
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
    // The screen size is divided by this factor below, so zero and negative values fall back to 1.
    if (_scaleFactor <= 0.0f) _scaleFactor = 1.0f;
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) rect = GetGameObject().AddComponent<RectTransform>();
    Transform& transform = GetTransform();
    // The pivot is the centre, so the canvas sits at half the screen size. A 1920x1080 screen at
    // factor 1.5 gives position (960, 540) and size 1280x720, which the scale brings back to the
    // full screen.
    transform.SetLocalPositionAndRotation({screen.x * 0.5f, screen.y * 0.5f, 0.0f}, QUATERNION_IDENTITY);
    transform.SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
    const Vector2 size = screen / _scaleFactor;
    // The rectangle is written only when a value differs, so repeated calls on an unchanged screen
    // leave it alone.
    if (rect->AnchorMin() != Vector2(0.0f) || rect->AnchorMax() != Vector2(0.0f) ||
        rect->Pivot() != Vector2(0.5f) || rect->SizeDelta() != size) {
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
}

}  // namespace engine
