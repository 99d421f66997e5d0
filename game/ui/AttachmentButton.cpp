/*
 * Keeps its own copy of the weapon's info, which listeners read through Info() after a press.
 */
#include "game/ui/AttachmentButton.h"

namespace game {

void AttachmentButton::SetInfo(const AttachmentInfo& info) {
    _info = info;
    if (_image) _image->SetSprite(info.ButtonImage());
    if (_shadowImage) _shadowImage->SetSprite(info.ButtonImage());
}

void AttachmentButton::OnPointerDown() {
    _onPointerDown.Invoke(*this);
}

}  // namespace game
