#pragma once
// The enemy's end of the stage: a flag on a deck with confetti emitters. When the player
// reaches the level's finish it celebrates the win: confetti, the flag in the player's
// colour, and the enemy's supporters turning to the player's colour one after another
// over one second, in an order shuffled when the level began.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/stage/ArenaAudience.h"

namespace game {

class EnemyTerritory final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(EnemyTerritory)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_confettiEffects", _confettiEffects);
        Field(v, "_flagMesh", _flagMesh);
        Field(v, "_flagColorChangeEffect", _flagColorChangeEffect);
        Field(v, "_playerFlagMat", _playerFlagMat);
    }

    static constexpr float COLOR_WAVE_SECONDS = 1.0f;

    void Awake() override;
    void Start() override;  // collects and shuffles the enemy's supporters
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    const std::vector<engine::Handle<ArenaAudience>>& EnemyAudiences() const { return _enemyAudiences; }

private:
    void Celebrate();
    engine::Routine ChangeAudienceColors();

    std::vector<engine::Handle<engine::ParticleSystem>> _confettiEffects;
    engine::Handle<engine::MeshRenderer> _flagMesh;
    engine::Handle<engine::ParticleSystem> _flagColorChangeEffect;
    engine::Handle<engine::Material> _playerFlagMat;
    std::vector<engine::Handle<ArenaAudience>> _enemyAudiences;
};

}  // namespace game
