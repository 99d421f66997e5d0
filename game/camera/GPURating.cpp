#include "game/camera/GPURating.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/services/SystemInfo.h"

namespace game {

namespace {

int Points(int32_t value, int high, int mid, int low) {
    if (value >= high) return GPURating::HIGH_POINT;
    if (value >= mid) return GPURating::MID_POINT;
    if (value >= low) return GPURating::LOW_POINT;
    return GPURating::NO_POINT;
}

}  // namespace

GPURating::GPURating(int32_t id_, std::string model_, bool isMultiThreaded_, int32_t shaderLvl_, int32_t ram_)
    : id(id_), model(std::move(model_)), isMultiThreaded(isMultiThreaded_), shaderLvl(shaderLvl_), ram(ram_) {
    const int sum = (isMultiThreaded ? MID_POINT : LOW_POINT) +
                    Points(shaderLvl, HIGH_SHADER, MID_SHADER, LOW_SHADER) +
                    Points(ram, HIGH_RAM, MID_RAM, LOW_RAM);
    rank = sum >= HIGH_END  ? DeviceRank::HIGH_END
           : sum >= MID_END ? DeviceRank::MID_END
                            : DeviceRank::LOW_END;
    if (IsSoftwareRasteriser(model)) rank = DeviceRank::LOW_END;
}

bool GPURating::IsSoftwareRasteriser(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's llvmpipe, softpipe and swrast, Google's SwiftShader, Windows' fallback; and
    // the null device of a run without GL.
    constexpr std::array<std::string_view, 7> NAMES = {
        "llvmpipe",    "softpipe",     "swrast",     "software rasterizer",
        "swiftshader", "basic render", "null device"};
    return std::any_of(NAMES.begin(), NAMES.end(),
                       [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

const GPURating& GPURating::CURRENT() {
    using engine::SystemInfo;
    static const GPURating current(SystemInfo::GraphicsDeviceId(), SystemInfo::GraphicsDeviceName(),
                                   SystemInfo::GraphicsMultiThreaded(), SystemInfo::GraphicsShaderLevel(),
                                   SystemInfo::GraphicsMemoryMb());
    return current;
}

}  // namespace game
