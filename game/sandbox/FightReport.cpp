#include "game/sandbox/FightReport.h"

#include <algorithm>
#include <cmath>

namespace game {

FightSide FightReport::SideOf(const Chopper* chopper, AttackerType attacker) {
    FightSide side;
    side.tally = CombatLog::Of(attacker);
    if (chopper == nullptr) return side;
    for (const auto& chip : chopper->BodyChips()) {
        if (!chip) continue;
        ++side.blocks;
        if (chip->CurrentHealth() <= 0.0f) ++side.blocksLost;
    }
    return side;
}

// How far the chopper leans and leaves the carriers' plane (z = 0); blocks that broke off
// fall where they will and do not count.
void FightReport::Watch(const Chopper* chopper, float& maxTilt, float& maxOffPlane) {
    if (chopper == nullptr || chopper->Cockpit() == nullptr) return;
    const engine::Transform& cockpit = chopper->Cockpit()->GetTransform();
    const float upright = std::clamp(glm::dot(cockpit.Up(), engine::VECTOR3_UP), -1.0f, 1.0f);
    maxTilt = std::max(maxTilt, std::acos(upright) * engine::RAD_TO_DEG);
    maxOffPlane = std::max(maxOffPlane, std::abs(cockpit.Position().z));
    for (const auto& chip : chopper->BodyChips()) {
        if (chip && chip->CurrentHealth() > 0.0f)
            maxOffPlane = std::max(maxOffPlane, std::abs(chip->GetTransform().Position().z));
    }
}

}  // namespace game
