/*
 * Rates the processor and memory by adding points for three figures and mapping the sum to a rank,
 * with this machine's rating built on first use and kept.
 */
#include "game/camera/CPURating.h"

#include "engine/services/SystemInfo.h"
#include "game/camera/RatingPoints.h"

namespace game {

CPURating::CPURating(std::string model_, int32_t coreCount_, int32_t frequency_, int32_t ram_)
    : model(std::move(model_)), coreCount(coreCount_), frequency(frequency_), ram(ram_) {
    const int sum = RatingPoints<CPURating>(coreCount, HIGH_CORE, MID_CORE, LOW_CORE) +
                    RatingPoints<CPURating>(frequency, HIGH_FREQ, MID_FREQ, LOW_FREQ) +
                    RatingPoints<CPURating>(ram, HIGH_RAM, MID_RAM, LOW_RAM);
    // Tested from the highest threshold down, so the first match wins: 3 + 2 + 2 points make 7,
    // HIGH_END, while 6 gives MID_END.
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
