/*
 * Hides a button by making its canvas group transparent and deaf to input, without deactivating
 * the object.
 */
#include "game/ui/HTSquaredButton.h"

#include "engine/ui/CanvasGroup.h"

namespace game {

void HTSquaredButton::SetVisible(bool isVisible) {
    auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    group->SetAlpha(isVisible ? 1.0f : 0.0f);
    group->SetInteractable(isVisible);
    group->SetBlocksRaycasts(isVisible);
}

}  // namespace game
