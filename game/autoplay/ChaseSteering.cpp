#include "game/autoplay/ChaseSteering.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float PI = 3.14159265f;

engine::Vector2 Goal(const ChaseTuning& tuning, float elapsed, const engine::Vector3& player,
                     const engine::Vector3& enemy, std::optional<float> underneath) {
    const float round = tuning.passSeconds + tuning.standSeconds;
    if (underneath && std::fmod(elapsed, round) < tuning.passSeconds) {
        const float over = enemy.y + tuning.cockpitTop - *underneath - tuning.bladeDip;
        if (std::abs(player.x - enemy.x) < tuning.overWidth) return {enemy.x, over};
        // Up first, beside the enemy, then across: sliding over low rams its top blocks.
        const float high = over + tuning.approachClimb;
        const bool highEnough = player.y > high - tuning.approachClimb * 0.4f;
        const float side = player.x < enemy.x ? -1.0f : 1.0f;
        return {highEnough ? enemy.x : enemy.x + side * tuning.chaseDistance * 0.5f, high};
    }
    const float closing = std::clamp((elapsed - tuning.patience) / tuning.closingSeconds, 0.0f, 1.0f);
    const float chase = tuning.chaseDistance + (tuning.closestChase - tuning.chaseDistance) * closing;
    const float weave = tuning.weaveHeight * closing * std::sin(elapsed * 2.0f * PI / tuning.weavePeriod);
    return {enemy.x - chase, enemy.y + weave};
}

}  // namespace

engine::Vector2 ChaseDrag(const ChaseTuning& tuning, float elapsed, const engine::Vector3& player,
                          const engine::Vector3& playerVelocity, const engine::Vector3& enemy,
                          std::optional<float> underneath) {
    engine::Vector2 goal = Goal(tuning, elapsed, player, enemy, underneath);
    // The ceiling rises to the cockpit of an enemy hovering above it: held below, no gun of
    // the player's would ever reach it.
    const float ceiling = std::max(tuning.maxAltitude, enemy.y + tuning.cockpitTop);
    goal.y = std::clamp(goal.y, tuning.minAltitude, ceiling);
    engine::Vector2 push =
        (goal - engine::Vector2(player)) * tuning.gain - engine::Vector2(playerVelocity) * tuning.damping;
    if (player.y < tuning.minAltitude) push.y = std::max(push.y, 1.0f);  // out of the water's reach first
    const float length = glm::length(push);
    if (length <= 0.0f) return engine::Vector2(0.0f);
    return push / length * std::min(length, 1.0f);
}

}  // namespace game
