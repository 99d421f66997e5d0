/*
 * Combines the processor and graphics ratings into one rank, so the weaker part decides.
 */
#include "game/camera/DeviceRating.h"

#include <algorithm>

#include "engine/services/SystemInfo.h"

namespace game {

// `rank` reads the members, not the moved-from parameters, so it must stay declared after them.
DeviceRating::DeviceRating(std::string model_, CPURating cpu_, GPURating gpu_)
    : model(std::move(model_)),
      cpu(std::move(cpu_)),
      gpu(std::move(gpu_)),
      rank(std::min(cpu.rank, gpu.rank)) {}

const DeviceRating& DeviceRating::CURRENT() {
    static const DeviceRating current(engine::SystemInfo::DeviceModel(), CPURating::CURRENT(),
                                      GPURating::CURRENT());
    return current;
}

}  // namespace game
