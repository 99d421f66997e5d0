/*
 * Adds up points for what SystemInfo reports of the graphics device and turns the sum into a
 * DeviceRank, which a software rasteriser's name then overrides.
 */
#include "game/camera/GPURating.h"

#include "engine/render/Window.h"
#include "engine/services/SystemInfo.h"
#include "game/camera/RatingPoints.h"

namespace game {

GPURating::GPURating(int32_t id_, std::string model_, bool isMultiThreaded_, int32_t shaderLvl_, int32_t ram_)
    : id(id_), model(std::move(model_)), isMultiThreaded(isMultiThreaded_), shaderLvl(shaderLvl_), ram(ram_) {
    const int sum = (isMultiThreaded ? MID_POINT : LOW_POINT) +
                    RatingPoints<GPURating>(shaderLvl, HIGH_SHADER, MID_SHADER, LOW_SHADER) +
                    RatingPoints<GPURating>(ram, HIGH_RAM, MID_RAM, LOW_RAM);
    // Sums run from 1 to 8: a single-threaded device with shader level 45 and no memory figure
    // gets 1 + 2 + 0 = 3, so MID_END.
    rank = sum >= HIGH_END  ? DeviceRank::HIGH_END
           : sum >= MID_END ? DeviceRank::MID_END
                            : DeviceRank::LOW_END;
    if (IsSoftwareRasteriser(model)) rank = DeviceRank::LOW_END;
}

bool GPURating::IsSoftwareRasteriser(const std::string& name) {
    return engine::Window::IsSoftwareRasteriser(name);
}

const GPURating& GPURating::CURRENT() {
    using engine::SystemInfo;
    // A function-local static, built on the first call, so SystemInfo must be able to answer by
    // then.
    static const GPURating current(SystemInfo::GraphicsDeviceId(), SystemInfo::GraphicsDeviceName(),
                                   SystemInfo::GraphicsMultiThreaded(), SystemInfo::GraphicsShaderLevel(),
                                   SystemInfo::GraphicsMemoryMb());
    return current;
}

}  // namespace game
