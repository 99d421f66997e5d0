#pragma once
// How a player chases an enemy chopper with one finger: hold a point beside the enemy,
// guns facing it, within the altitudes that keep the chopper clear of the water, and
// slow down on the way there. The longer a fight lasts, the closer the chase, weaving up
// and down so two choppers locked together still find each other's cockpits. The autoplay
// bot steers by it.

#include "engine/math/Math.h"

namespace game {

struct ChaseTuning {
    float chaseDistance = 6.0f;    // how far left of the enemy the player holds
    float closestChase = 1.5f;     // ... and how close it comes once patience runs out
    float patience = 40.0f;        // game seconds before the chase starts closing in
    float closingSeconds = 60.0f;  // from the chase distance to the closest
    float weaveHeight = 3.0f;      // up and down around the enemy's height, once closing in
    float weavePeriod = 6.0f;      // seconds
    float minAltitude = 3.0f;      // the water's surface is at 0
    float maxAltitude = 12.0f;
    float gain = 0.6f;      // share of full thrust per unit away from where it wants to be
    float damping = 0.25f;  // ... taken off per unit per second of speed
};

// The drag for this moment of the fight: a direction scaled by the share of full thrust
// (length 0 to 1). `elapsed` is the game time since steering began.
engine::Vector2 ChaseDrag(const ChaseTuning& tuning, float elapsed, const engine::Vector3& player,
                          const engine::Vector3& playerVelocity, const engine::Vector3& enemy);

}  // namespace game
