#include <gtest/gtest.h>

#include "game/autoplay/ChaseSteering.h"

namespace game {
namespace {

// How hard a still player is pushed up (negative: down) with the enemy just ahead.
float Climb(const ChaseTuning& tuning, float elapsed, float playerHeight, float enemyHeight) {
    const engine::Vector3 player{10.0f, playerHeight, 0.0f};
    const engine::Vector3 enemy{11.0f, enemyHeight, 0.0f};
    return ChaseDrag(tuning, elapsed, player, engine::Vector3(0.0f), enemy, std::nullopt).y;
}

TEST(ChaseSteeringTest, AnEnemyHoveringAboveTheCeilingLiftsIt) {
    const ChaseTuning tuning;
    // Closed in (past patience and closing) and at the top of a weave: the goal is the
    // enemy's height plus the weave.
    const float elapsed = tuning.weavePeriod * 14.25f;
    ASSERT_GT(elapsed, tuning.patience + tuning.closingSeconds);
    // Under the ceiling as before: the player at the ceiling does not climb past it.
    EXPECT_LE(Climb(tuning, elapsed, tuning.maxAltitude, tuning.maxAltitude - 4.0f), 0.0f);
    // An enemy higher than the ceiling: the player at the old ceiling climbs to its cockpit,
    const float enemy = tuning.maxAltitude + 1.0f;
    EXPECT_GT(Climb(tuning, elapsed, tuning.maxAltitude, enemy), 0.1f);
    // ... and no higher.
    EXPECT_LE(Climb(tuning, elapsed, enemy + tuning.cockpitTop, enemy), 0.0f);
}

}  // namespace
}  // namespace game
