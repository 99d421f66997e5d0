#pragma once
// How a player chases an enemy chopper with one finger. A chopper with a blade or a
// downward gun under it passes over the enemy and brings it down on the enemy's cockpit,
// climbing out of the enemy's line of fire on the way in, and takes turns between that
// and standing off, in case the pass is blocked (a wobbling tower of blocks resting on the
// enemy). Otherwise it holds a point
// beside the enemy, guns facing it; the longer that fight lasts, the closer it comes,
// weaving up and down so two choppers locked together still find each other's cockpits.
// Always within the altitudes that keep it clear of the water, slowing on the way there,
// and below a ceiling that an enemy hovering higher lifts.

#include <optional>

#include "engine/math/Math.h"

namespace game {

struct ChaseTuning {
    float chaseDistance = 6.0f;    // how far left of the enemy the player holds
    float closestChase = 1.5f;     // ... and how close it comes once patience runs out
    float patience = 20.0f;        // game seconds before the chase starts closing in
    float closingSeconds = 60.0f;  // from the chase distance to the closest
    float weaveHeight = 3.0f;      // up and down around the enemy's height, once closing in
    float weavePeriod = 6.0f;      // seconds
    float cockpitTop = 0.45f;      // above a chopper's centre
    float bladeDip = 0.3f;         // how far a weapon underneath reaches into the enemy's cockpit
    float approachClimb = 2.5f;    // extra height while coming over the enemy
    float overWidth = 1.2f;        // within this of the enemy's centre the pass comes down
    float passSeconds = 12.0f;     // a turn of passing over
    float standSeconds = 8.0f;     // ... and of standing off, between passes
    float minAltitude = 3.0f;      // the water's surface is at 0
    float maxAltitude = 12.0f;     // ... unless the enemy is higher
    float gain = 0.6f;             // share of full thrust per unit away from where it wants to be
    float damping = 0.25f;         // ... taken off per unit per second of speed
};

// The drag for this moment of the fight: a direction scaled by the share of full thrust
// (length 0 to 1). `elapsed` is the game time since steering began; `underneath` how far
// below the player's centre its lowest blade or downward gun reaches (negative), if any.
engine::Vector2 ChaseDrag(const ChaseTuning& tuning, float elapsed, const engine::Vector3& player,
                          const engine::Vector3& playerVelocity, const engine::Vector3& enemy,
                          std::optional<float> underneath);

}  // namespace game
