#pragma once
// The physics facade over the running engine's PhysicsWorld: queries by layer mask,
// gravity and the layer collision matrix. Queries see triggers too.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;

inline constexpr int32_t ALL_LAYERS = -1;                 // every layer, as a mask
inline constexpr float RAYCAST_MAX_DISTANCE = 100000.0f;  // "unbounded" for a ray

class Physics {
public:
    // Every enabled collider touching the sphere, ordered by when it entered the world.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int32_t layerMask = ALL_LAYERS);
    // The first collider along the ray; false when nothing is hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                        RaycastHit& hit);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = RAYCAST_MAX_DISTANCE, int32_t layerMask = ALL_LAYERS);

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
