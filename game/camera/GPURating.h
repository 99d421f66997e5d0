#pragma once
// The graphics device's share of the machine rating: points for threaded rendering, shader
// level and graphics memory. A device is never rated below LOW_END; a software rasteriser
// (the CPU drawing every pixel) is rated LOW_END whatever the driver claims for it, since
// its shader level and memory say nothing about its speed.

#include <string>

#include "game/camera/DeviceRank.h"

namespace game {

struct GPURating {
    static constexpr int HIGH_RAM = 4000;  // MB
    static constexpr int MID_RAM = 2500;
    static constexpr int LOW_RAM = 1200;
    static constexpr int HIGH_SHADER = 50;  // 50 is shader model 5.0
    static constexpr int MID_SHADER = 45;
    static constexpr int LOW_SHADER = 40;
    static constexpr int HIGH_END = 5;  // point sums
    static constexpr int MID_END = 3;
    static constexpr int LOW_END = 1;
    static constexpr int HIGH_POINT = 3;
    static constexpr int MID_POINT = 2;
    static constexpr int LOW_POINT = 1;
    static constexpr int NO_POINT = 0;

    int32_t id = 0;
    std::string model;
    bool isMultiThreaded = false;
    int32_t shaderLvl = 0;
    int32_t ram = 0;  // MB of graphics memory; 0 when the driver does not say
    DeviceRank rank = DeviceRank::LOW_END;

    GPURating(int32_t id, std::string model, bool isMultiThreaded, int32_t shaderLvl, int32_t ram);

    static bool IsSoftwareRasteriser(const std::string& model);
    static const GPURating& CURRENT();  // this machine's device as the GL driver described it, read once
};

}  // namespace game
