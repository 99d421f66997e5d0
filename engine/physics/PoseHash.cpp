/*
 * Folds the position and rotation of each rigid body found into one 64-bit FNV-1a hash, so the
 * order in which the bodies are visited counts as much as their values.
 */
#include "engine/physics/PoseHash.h"

#include <bit>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

void Mix(uint64_t& hash, float value) {
    // Raw bits are hashed, so 0.0 and -0.0 differ although they compare equal. Bytes go in lowest
    // first, whatever the machine's byte order.
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xffu;
        hash *= FNV_PRIME;
    }
}

}  // namespace

std::string PoseHash::Hex() const {
    // Sixteen digits and the terminating null; leading zeros are kept.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

PoseHash HashBodyPoses() {
    PoseHash result{FNV_OFFSET, 0};
    for (const Rigidbody* body : FindObjectsOfType<Rigidbody>()) {
        const Transform& transform = body->GetTransform();
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        for (int axis = 0; axis < 3; ++axis)
            Mix(result.hash, position[axis]);
        for (const float part : {rotation.w, rotation.x, rotation.y, rotation.z})
            Mix(result.hash, part);
        ++result.bodies;
    }
    return result;
}

}  // namespace engine
