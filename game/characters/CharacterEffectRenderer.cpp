/*
 * Switches the player's two particle systems on request; either may be left unset, and its call
 * then does nothing, so callers need not check.
 */
#include "game/characters/CharacterEffectRenderer.h"

namespace game {

void CharacterEffectRenderer::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_windyEffect", _windyEffect);
    Field(v, "_fallingConfettiEffect", _fallingConfettiEffect);
}

void CharacterEffectRenderer::SetWindyEffectEnabled(bool isEnabled) {
    if (!_windyEffect) return;
    if (isEnabled) {
        _windyEffect->Play();
    } else {
        _windyEffect->Stop();
    }
}

void CharacterEffectRenderer::PlayFallingConfettiEffect() {
    if (_fallingConfettiEffect) _fallingConfettiEffect->Play();
}

}  // namespace game
