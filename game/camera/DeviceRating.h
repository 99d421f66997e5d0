#pragma once
// The machine's rating: the lower of its processor's and its graphics device's.

#include <string>

#include "game/camera/CPURating.h"
#include "game/camera/GPURating.h"

namespace game {

struct DeviceRating {
    std::string model;
    CPURating cpu;
    GPURating gpu;
    DeviceRank rank = DeviceRank::VERY_LOW_END;

    DeviceRating(std::string model, CPURating cpu, GPURating gpu);

    static const DeviceRating& CURRENT();  // this machine, read once
};

}  // namespace game
