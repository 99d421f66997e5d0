#pragma once
// Picks the engine's quality level from the machine's rating, once, when the app starts
// (a start-up hook, after the window has told what the graphics device is). Nothing
// measures frame times; the level stays for the run.

#include "game/camera/DeviceRank.h"

namespace game {

class AutoQuality {
public:
    static void AssessQuality();    // rates the machine and applies its level
    static void IncreaseQuality();  // one level up, unless at HIGH_END
    static void DecreaseQuality();  // one level down, unless at VERY_LOW_END
    static DeviceRank DeviceQuality();
    static void SetDeviceQuality(DeviceRank rank);  // applies it; AssessQuality and tests
    static void Reset();                            // process reset: back to VERY_LOW_END, nothing applied

private:
    static DeviceRank& Current();
};

}  // namespace game
