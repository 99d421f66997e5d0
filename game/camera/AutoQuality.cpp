/*
 * Holds one process-wide quality rank and passes changes on to the engine. Assessing and stepping
 * up or down all go through SetDeviceQuality, so the stored rank and the engine's level change
 * together; Reset alone touches just the stored rank.
 */
#include "game/camera/AutoQuality.h"

#include "engine/services/QualitySettings.h"
#include "game/camera/DeviceRating.h"
#include "game/core/Logger.h"

namespace game {

DeviceRank& AutoQuality::Current() {
    static DeviceRank rank = DeviceRank::VERY_LOW_END;
    return rank;
}

DeviceRank AutoQuality::DeviceQuality() {
    return Current();
}

void AutoQuality::SetDeviceQuality(DeviceRank rank) {
    Current() = rank;
    engine::QualitySettings::SetQualityLevel(static_cast<int>(rank), true);
}

void AutoQuality::AssessQuality() {
    const DeviceRating& device = DeviceRating::CURRENT();
    SetDeviceQuality(device.rank);
    Logger::Info("AutoQuality: " + device.cpu.model + " (" + std::to_string(device.cpu.coreCount) +
                 " cores, " + std::to_string(device.cpu.frequency) + " MHz, " +
                 std::to_string(device.cpu.ram) + " MB), " + device.gpu.model + " (" +
                 std::to_string(device.gpu.ram) + " MB) -> quality level " +
                 std::to_string(static_cast<int>(device.rank)));
}

void AutoQuality::IncreaseQuality() {
    if (Current() == DeviceRank::HIGH_END) return;
    // The enum values are consecutive, so MID_END (2) plus 1 is HIGH_END (3); the check above
    // keeps the cast from leaving the enum.
    SetDeviceQuality(static_cast<DeviceRank>(static_cast<int>(Current()) + 1));
}

void AutoQuality::DecreaseQuality() {
    if (Current() == DeviceRank::VERY_LOW_END) return;
    SetDeviceQuality(static_cast<DeviceRank>(static_cast<int>(Current()) - 1));
}

void AutoQuality::Reset() {
    Current() = DeviceRank::VERY_LOW_END;
}

}  // namespace game
