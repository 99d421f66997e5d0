/*
 * Looks the term up afresh on each refresh, and does nothing without a Text.
 */
#include "game/ui/LocalizedText.h"

#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void LocalizedText::Refresh() {
    if (auto* text = GetGameObject().GetComponent<engine::Text>())
        text->SetText(engine::Localization::GetTerm(_term));
}

}  // namespace game
