#pragma once
// Small choppers built in code: a kinematic carrier, a chopper root with a cockpit and
// body chips, weapons beside it, and damage areas to touch them with.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/chopper/BasicBullet.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/ChopperBodyChip.h"
#include "game/chopper/ChopperCockpit.h"
#include "game/chopper/DamageArea.h"
#include "support/EngineTest.h"

namespace chopper_test {

inline const engine::Color PLAYER_BLUE{0.24f, 0.545f, 1.0f, 1.0f};
inline const engine::Color ENEMY_RED{1.0f, 0.3f, 0.3f, 1.0f};

class ChopperTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // A kinematic body that carries a chopper, as a combatant does.
    engine::GameObject* MakeCarrier(const engine::Vector3& position);
    // A chopper root under the carrier with a cockpit at its origin; chips follow.
    game::Chopper* MakeChopper(engine::GameObject& carrier,
                               const std::vector<engine::Vector3>& chipPositions);
    game::ChopperBodyChip* MakeChip(engine::Transform& parent, const engine::Vector3& localPosition);
    game::ChopperCockpit* MakeCockpit(engine::Transform& parent, const engine::Vector3& localPosition);
    // A static trigger on the damage-area layer.
    game::DamageArea* MakeDamageArea(const engine::Vector3& position, game::AttackerType attacker,
                                     float damage, float radius = 0.3f);
    // A bullet as its templates have it: body, trail, damage area and the two looks.
    game::BasicBullet* MakeBullet(const engine::Vector3& position);
    float FullHealth() const;

    std::vector<std::unique_ptr<engine::Material>> _materials;
    engine::Material* _playerMaterial = nullptr;
    engine::Material* _enemyMaterial = nullptr;
};

}  // namespace chopper_test
