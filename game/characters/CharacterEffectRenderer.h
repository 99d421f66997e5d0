#pragma once
// The player's particle effects: wind lines while the chopper flies between segments and
// confetti at the finish.

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class CharacterEffectRenderer final : public engine::Component {
public:
    CHOPPER_COMPONENT(CharacterEffectRenderer)
    void VisitFields(engine::FieldVisitor& v) override;
    bool IsBehaviour() const override { return false; }

    void SetWindyEffectEnabled(bool isEnabled);  // plays or stops the wind lines
    void PlayFallingConfettiEffect();

private:
    engine::Handle<engine::ParticleSystem> _windyEffect;
    engine::Handle<engine::ParticleSystem> _fallingConfettiEffect;
};

}  // namespace game
