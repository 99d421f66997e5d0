/*
 * Moves the header by its anchored y; Drop relies on the height that Raise left there.
 */
#include "game/ui/EndWindowHeader.h"

#include "engine/ui/UiTweens.h"

namespace game {

void EndWindowHeader::Raise(engine::RectTransform* header) {
    if (header != nullptr) header->SetAnchoredPositionY(header->RectHeight());
}

void EndWindowHeader::Drop(engine::RectTransform* header, float settle, float seconds) {
    if (header == nullptr) return;
    const float y = header->AnchoredPosition().y;
    // With y at 200 and settle 0.5 it ends at 100.
    engine::UiTweens::AnchorPosY(*header, y - settle * y, seconds).SetEase(engine::Ease::OutBack);
}

}  // namespace game
