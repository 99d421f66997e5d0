#pragma once
// One figure in the stands, dressed in its side's colour. The enemy territory turns the
// enemy's supporters to the player's colour when the level is won; only the look changes,
// never the figure's side or tag.

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/stage/ArenaAudienceType.h"

namespace game {

class ArenaAudience final : public engine::Component {
public:
    CHOPPER_COMPONENT(ArenaAudience)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_audienceType", _audienceType);
        Field(v, "_charMesh", _charMesh);
        Field(v, "_playerColorChangeEffect", _playerColorChangeEffect);
        Field(v, "_enemyColorChangeEffect", _enemyColorChangeEffect);
        Field(v, "_playerMat", _playerMat);
        Field(v, "_enemyMat", _enemyMat);
    }

    // Dresses the figure in its side's material and tags it "PlayerAudience" or
    // "EnemyAudience", whatever the template said.
    void Awake() override;

    // Gives the body that side's material and plays that side's colour-change effect.
    void ChangeColorWithEffect(ArenaAudienceType audienceType);

    ArenaAudienceType AudienceType() const { return _audienceType; }

private:
    ArenaAudienceType _audienceType = ArenaAudienceType::Enemy;
    engine::Handle<engine::MeshRenderer> _charMesh;
    engine::Handle<engine::ParticleSystem> _playerColorChangeEffect;
    engine::Handle<engine::ParticleSystem> _enemyColorChangeEffect;
    engine::Handle<engine::Material> _playerMat;
    engine::Handle<engine::Material> _enemyMat;
};

}  // namespace game
