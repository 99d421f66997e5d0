/*
 * Supplies what drawn elements share: the rect transform, the final colour, the hit test and the
 * mesh. BuildMesh empties the mesh, lets the virtual PopulateMesh fill it, then hands it to the
 * enabled modifiers one after another, so each works on the result of the one before.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (GetGameObject().GetComponent<RectTransform>() == nullptr)
        GetGameObject().AddComponent<RectTransform>();
}

// Adds the transform when it is missing, so this const call can still change the object.
RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    return rect != nullptr ? *rect : *GetGameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const {
    Color color = _color * _tint;
    color.a *= GroupAlpha(GetGameObject());
    return color;
}

bool Graphic::IsRaycastHit(const Vector2& localPoint) const {
    return GetRectTransform().GetRect().Contains(localPoint);
}

void Graphic::BuildMesh(UiMesh& mesh) const {
    mesh.Clear();
    PopulateMesh(mesh);
    const Rect rect = GetRectTransform().GetRect();
    for (IMeshModifier* modifier : GetGameObject().GetComponents<IMeshModifier>()) {
        // IMeshModifier does not derive from Component, so Enabled is reached by a cross-cast.
        if (auto* component = dynamic_cast<Component*>(modifier);
            component != nullptr && component->Enabled())
            modifier->ModifyMesh(mesh, rect);
    }
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    mesh.AddQuad(GetRectTransform().GetRect(), {0.0f, 0.0f, 1.0f, 1.0f}, DrawColor());
}

}  // namespace engine
