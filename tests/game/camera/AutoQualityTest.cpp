// Rating the machine: the points each figure earns at its exact thresholds, the rank the
// sums give, the lower of the two ranks as the quality level, and the far clip plane.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/services/QualitySettings.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/camera/AutoQuality.h"
#include "game/camera/AutoQualityCamera.h"
#include "game/camera/DeviceRating.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace engine;
using game::AutoQuality;
using game::CPURating;
using game::DeviceRank;
using game::DeviceRating;
using game::GPURating;

// The processor and graphics tests each walk a table like this and build a fresh rating from every
// row, so a row depends on nothing before it. The combined rating then takes the lower of the two
// ranks, and AutoQuality turns that rank into the engine's quality level. The last test is
// separate: it puts AutoQualityCamera on a small hierarchy and checks which cameras get the
// shorter far clip plane.
struct CpuCase {
    int cores, mhz, ram;
    DeviceRank rank;
};

// Each figure earns 0 to 3 points. A sum of 7 or more is high, 4 to 6 mid, 1 to 3 low and 0 very
// low. The rows come close to the steps from both sides: 1999 MHz earns 2 where 2000 earns 3, and
// 2499 MB earns 1 where 2500 earns 2.
TEST(CPURatingTest, EachFigureEarnsItsPointsFromItsThresholdOnAndTheSumGivesTheRank) {
    const CpuCase cases[] = {
        {8, 2000, 4000, DeviceRank::HIGH_END},      // 3+3+3
        {8, 2000, 2500, DeviceRank::HIGH_END},      // 3+3+2 = 8
        {8, 1700, 2500, DeviceRank::HIGH_END},      // 3+2+2 = 7, the lowest high sum
        {7, 1700, 2500, DeviceRank::MID_END},       // 2+2+2 = 6: one core short of 8
        {8, 1999, 2499, DeviceRank::MID_END},       // 3+2+1 = 6
        {4, 1400, 2000, DeviceRank::MID_END},       // 2+1+1 = 4, the lowest mid sum
        {3, 1400, 2000, DeviceRank::LOW_END},       // 1+1+1 = 3
        {2, 0, 0, DeviceRank::LOW_END},             // 1, the lowest low sum
        {1, 1399, 1199, DeviceRank::VERY_LOW_END},  // every figure just under its step
        {1, 1000, 1000, DeviceRank::VERY_LOW_END},
        {0, 0, 0, DeviceRank::VERY_LOW_END},  // the system told nothing
        {-1, -5, -7, DeviceRank::VERY_LOW_END},
    };
    for (const CpuCase& c : cases) {
        EXPECT_EQ(CPURating("cpu", c.cores, c.mhz, c.ram).rank, c.rank)
            << c.cores << " cores, " << c.mhz << " MHz, " << c.ram << " MB";
    }
}

// The model is an input like the figures, because a software renderer's name overrides whatever
// the figures would earn.
struct GpuCase {
    const char* model;
    bool threaded;
    int shader, ram;
    DeviceRank rank;
};

// Threading earns 2 points, or 1 without it; shader level and memory earn 0 to 3 each. From 5 the
// rank is high, from 3 mid, below that low. By its figures alone the llvmpipe row would reach
// 2+3+3 = 8, so only its name can bring it down to LOW_END.
TEST(GPURatingTest, ThreadingShaderLevelAndMemoryAtTheirThresholdsGiveTheRankAndSoftwareDrawsLow) {
    const GpuCase cases[] = {
        {"GeForce", true, 50, 4000, DeviceRank::HIGH_END},   // 2+3+3
        {"GeForce", false, 50, 1200, DeviceRank::HIGH_END},  // 1+3+1 = 5, the lowest high sum
        {"GeForce", false, 49, 1200, DeviceRank::MID_END},   // 1+2+1 = 4
        {"Radeon", false, 45, 2048, DeviceRank::MID_END},    // 1+2+1
        {"Radeon", true, 40, 0, DeviceRank::MID_END},        // 2+1+0 = 3, the lowest mid sum
        {"Radeon", false, 40, 1199, DeviceRank::LOW_END},    // 1+1+0
        {"Radeon", false, 39, 0, DeviceRank::LOW_END},       // never below LOW_END
        {"Intel", false, 0, 0, DeviceRank::LOW_END},         // the driver told nothing
        // Software rasterisers draw on the processor: low whatever their figures say.
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true, 50, 8000, DeviceRank::LOW_END},
        {"Mesa softpipe", true, 50, 8000, DeviceRank::LOW_END},
        {"Google SwiftShader", true, 50, 8000, DeviceRank::LOW_END},
        {"Null Device", true, 50, 8000, DeviceRank::LOW_END},
    };
    for (const GpuCase& c : cases) {
        EXPECT_EQ(GPURating(1, c.model, c.threaded, c.shader, c.ram).rank, c.rank)
            << c.model << " threaded " << c.threaded << ", shader " << c.shader << ", " << c.ram << " MB";
    }
}

// The inputs sit well inside their ranks: fastCpu has 9 points, slowCpu 0, lowGpu 1+1+0 = 2 and
// highGpu 8. The pairs let the graphics side decide, then the processor, then neither.
TEST(DeviceRatingTest, TheMachineTakesTheLowerOfItsTwoRanks) {
    const CPURating fastCpu("cpu", 8, 2000, 4000);
    const CPURating slowCpu("cpu", 1, 1000, 1000);
    const GPURating lowGpu(1, "Radeon", false, 40, 0);
    const GPURating highGpu(1, "GeForce", true, 50, 4000);
    EXPECT_EQ(DeviceRating("pc", fastCpu, lowGpu).rank, DeviceRank::LOW_END);
    EXPECT_EQ(DeviceRating("pc", slowCpu, highGpu).rank, DeviceRank::VERY_LOW_END);
    EXPECT_EQ(DeviceRating("pc", fastCpu, highGpu).rank, DeviceRank::HIGH_END);
}

class AutoQualityTest : public testing_support::ShippedContentTest {};

TEST_F(AutoQualityTest, TheRatingOfThisMachineSetsTheQualityLevelAndStepsStopAtBothEnds) {
    AutoQuality::AssessQuality();
    const DeviceRating& machine = DeviceRating::CURRENT();
    EXPECT_EQ(AutoQuality::DeviceQuality(), machine.rank);
    // The rank's number is used directly as the quality level, from 0 for VERY_LOW_END to 3 for
    // HIGH_END, so reordering the enum would change the levels.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(machine.rank));
    // No GL in this test: the null device rates as a software one.
    EXPECT_EQ(machine.gpu.rank, DeviceRank::LOW_END);
    // Only an upper bound can be checked: the graphics rank caps the machine at LOW_END, while the
    // processor running the test may pull it lower.
    EXPECT_LE(static_cast<int>(machine.rank), static_cast<int>(DeviceRank::LOW_END));

    AutoQuality::SetDeviceQuality(DeviceRank::HIGH_END);
    AutoQuality::IncreaseQuality();
    EXPECT_EQ(AutoQuality::DeviceQuality(), DeviceRank::HIGH_END);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    // One step down from the top must give 2. Had the step up before it been counted beyond 3,
    // this one would only return to 3.
    AutoQuality::DecreaseQuality();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);

    AutoQuality::SetDeviceQuality(DeviceRank::VERY_LOW_END);
    AutoQuality::DecreaseQuality();
    EXPECT_EQ(AutoQuality::DeviceQuality(), DeviceRank::VERY_LOW_END);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // The same check at the bottom: one step up must reach 1 at once, with no hidden step below 0
    // to make up first.
    AutoQuality::IncreaseQuality();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

// The hierarchy is Rig, then Live, then the inactive Off, with Outside as a separate root. That
// covers the component's own object, a child, an inactive grandchild and a camera it must leave
// alone.
TEST_F(AutoQualityTest, EveryVirtualCameraBelowGetsTheFarClipPlaneActiveOrNot) {
    GameObject& rig = *GameObject::Create("Rig");
    rig.AddComponent<game::AutoQualityCamera>();
    GameObject& live = *GameObject::Create("Live");
    live.GetTransform().SetParent(&rig.GetTransform(), false);
    GameObject& off = *GameObject::Create("Off");
    off.GetTransform().SetParent(&live.GetTransform(), false);
    off.SetActive(false);
    GameObject& outside = *GameObject::Create("Outside");
    // All four cameras start at 1000, so a reading of 500 can only come from the component. They
    // are added after it, so the change has to happen later than its own creation.
    for (GameObject* object : {&rig, &live, &off, &outside})
        object->AddComponent<VirtualCamera>()->SetFarClipPlane(1000.0f);

    StepFrames(1);
    EXPECT_FLOAT_EQ(rig.GetComponent<VirtualCamera>()->FarClipPlane(), 500.0f);
    EXPECT_FLOAT_EQ(live.GetComponent<VirtualCamera>()->FarClipPlane(), 500.0f);
    EXPECT_FLOAT_EQ(off.GetComponent<VirtualCamera>()->FarClipPlane(), 500.0f);
    EXPECT_FLOAT_EQ(outside.GetComponent<VirtualCamera>()->FarClipPlane(), 1000.0f);
    EXPECT_THAT(LogLines(),
                testing::Contains(testing::HasSubstr("AutoQuality Helper: camera farclipplane -> 500")));
}

}  // namespace
