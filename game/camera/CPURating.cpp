#include "game/camera/CPURating.h"

#include "engine/services/SystemInfo.h"

namespace game {

namespace {

int Points(int32_t value, int high, int mid, int low) {
    if (value >= high) return CPURating::HIGH_POINT;
    if (value >= mid) return CPURating::MID_POINT;
    if (value >= low) return CPURating::LOW_POINT;
    return CPURating::NO_POINT;
}

}  // namespace

CPURating::CPURating(std::string model_, int32_t coreCount_, int32_t frequency_, int32_t ram_)
    : model(std::move(model_)), coreCount(coreCount_), frequency(frequency_), ram(ram_) {
    const int sum = Points(coreCount, HIGH_CORE, MID_CORE, LOW_CORE) +
                    Points(frequency, HIGH_FREQ, MID_FREQ, LOW_FREQ) +
                    Points(ram, HIGH_RAM, MID_RAM, LOW_RAM);
    rank = sum >= HIGH_END  ? DeviceRank::HIGH_END
           : sum >= MID_END ? DeviceRank::MID_END
           : sum >= LOW_END ? DeviceRank::LOW_END
                            : DeviceRank::VERY_LOW_END;
}

const CPURating& CPURating::CURRENT() {
    using engine::SystemInfo;
    static const CPURating current(SystemInfo::ProcessorType(), SystemInfo::ProcessorCount(),
                                   SystemInfo::ProcessorFrequencyMhz(), SystemInfo::SystemMemoryMb());
    return current;
}

}  // namespace game
