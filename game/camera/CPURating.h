#pragma once
// The processor and memory's share of the machine rating: points for cores, clock and
// memory, summed into a rank. A figure the system did not give (0) earns no points, so an
// unknown machine is never taken for a fast one.

#include <string>

#include "game/camera/DeviceRank.h"

namespace game {

struct CPURating {
    static constexpr int HIGH_CORE = 8;
    static constexpr int MID_CORE = 4;
    static constexpr int LOW_CORE = 2;
    static constexpr int HIGH_FREQ = 2000;  // MHz
    static constexpr int MID_FREQ = 1700;
    static constexpr int LOW_FREQ = 1400;
    static constexpr int HIGH_RAM = 4000;  // MB
    static constexpr int MID_RAM = 2500;
    static constexpr int LOW_RAM = 1200;
    static constexpr int HIGH_END = 7;  // point sums
    static constexpr int MID_END = 4;
    static constexpr int LOW_END = 1;
    static constexpr int HIGH_POINT = 3;
    static constexpr int MID_POINT = 2;
    static constexpr int LOW_POINT = 1;
    static constexpr int NO_POINT = 0;

    std::string model;
    int32_t coreCount = 0;
    int32_t frequency = 0;  // MHz
    int32_t ram = 0;        // MB of system memory
    DeviceRank rank = DeviceRank::VERY_LOW_END;

    CPURating(std::string model, int32_t coreCount, int32_t frequency, int32_t ram);

    static const CPURating& CURRENT();  // this machine, read once
};

}  // namespace game
