#pragma once
// A fingerprint of where everything physical stands: the world position and rotation of
// every rigid body on an active object of the loaded scenes (the choppers' blocks,
// cockpits, pilots and weapons, loose blocks, bullets), in hierarchy order, hashed over
// the exact bits of their floats. Two runs with the same hash ended in the same poses; a
// difference in the last bit of one coordinate changes it. Comparable between runs of
// one build only: another compiler or optimisation level rounds differently.

#include <cstdint>
#include <string>

namespace engine {

struct PoseHash {
    uint64_t hash = 0;
    int64_t bodies = 0;
    std::string Hex() const;  // 16 hexadecimal digits
};

PoseHash HashBodyPoses();

}  // namespace engine
