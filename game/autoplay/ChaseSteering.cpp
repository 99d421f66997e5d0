#include "game/autoplay/ChaseSteering.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float PI = 3.14159265f;
}

engine::Vector2 ChaseDrag(const ChaseTuning& tuning, float elapsed, const engine::Vector3& player,
                          const engine::Vector3& playerVelocity, const engine::Vector3& enemy) {
    const float closing = std::clamp((elapsed - tuning.patience) / tuning.closingSeconds, 0.0f, 1.0f);
    const float chase = tuning.chaseDistance + (tuning.closestChase - tuning.chaseDistance) * closing;
    const float weave = tuning.weaveHeight * closing * std::sin(elapsed * 2.0f * PI / tuning.weavePeriod);
    const engine::Vector2 goal{enemy.x - chase,
                               std::clamp(enemy.y + weave, tuning.minAltitude, tuning.maxAltitude)};
    engine::Vector2 push =
        (goal - engine::Vector2(player)) * tuning.gain - engine::Vector2(playerVelocity) * tuning.damping;
    if (player.y < tuning.minAltitude) push.y = std::max(push.y, 1.0f);  // out of the water's reach first
    const float length = glm::length(push);
    if (length <= 0.0f) return engine::Vector2(0.0f);
    return push / length * std::min(length, 1.0f);
}

}  // namespace game
