#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// Visits the enabled groups from the element upwards, stopping after one that ignores
// its parents or when the visitor returns false.
template <class F>
void VisitGroups(const GameObject& element, F&& visit) {
    for (const Transform* t = &element.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group) || group->IgnoreParentGroups()) return;
        }
    }
}

}  // namespace

float GroupAlpha(const GameObject& element) {
    float alpha = 1.0f;
    VisitGroups(element, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool GroupsAllowRaycasts(const GameObject& element) {
    bool allowed = true;
    VisitGroups(element, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

bool GroupsAllowInteraction(const GameObject& element) {
    bool allowed = true;
    VisitGroups(element, [&](const CanvasGroup& group) {
        allowed = group.Interactable();
        return allowed;
    });
    return allowed;
}

}  // namespace engine
