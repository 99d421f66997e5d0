/*
 * Picks a material by side, in Awake from the figure's own type and later from the side passed in.
 * A missing mesh or effect skips only its own step.
 */
#include "game/stage/ArenaAudience.h"

#include <string>

#include "game/core/TagName.h"

namespace game {

namespace {

engine::Material* MaterialOf(ArenaAudienceType side, engine::Material* player, engine::Material* enemy) {
    return side == ArenaAudienceType::Enemy ? enemy : player;
}

}  // namespace

void ArenaAudience::Awake() {
    if (_charMesh) _charMesh->SetSharedMaterial(MaterialOf(_audienceType, _playerMat.Get(), _enemyMat.Get()));
    // The tag is set in Awake because EnemyTerritory collects its figures by tag in Start, which
    // runs after it.
    GetGameObject().SetTag(std::string(_audienceType == ArenaAudienceType::Enemy ? TagName::ENEMY_AUDIENCE
                                                                                 : TagName::PLAYER_AUDIENCE));
}

void ArenaAudience::ChangeColorWithEffect(ArenaAudienceType audienceType) {
    // Uses the argument and leaves _audienceType alone, so a recoloured enemy figure still reports
    // Enemy.
    if (_charMesh) _charMesh->SetSharedMaterial(MaterialOf(audienceType, _playerMat.Get(), _enemyMat.Get()));
    const auto& effect =
        audienceType == ArenaAudienceType::Enemy ? _enemyColorChangeEffect : _playerColorChangeEffect;
    if (effect) effect->Play();
}

}  // namespace game
