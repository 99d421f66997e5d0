// The launch task reads the stored haptics switch and, on an iPhone, vibrates once.
#include <gmock/gmock.h>

#include "engine/core/SceneManager.h"
#include "engine/services/Haptics.h"
#include "engine/services/Platform.h"
#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"
#include "game/settings/GameSetting.h"
#include "support/EngineTest.h"

namespace {

using engine::HapticKind;
using LaunchSceneHandlerTest = testing_support::EngineTest;

// Stores a save with haptics off, poses as an iPhone and runs the launch until Main is active. The
// save and the platform must be set before Launch loads, because its task reads them.
TEST_F(LaunchSceneHandlerTest, TheStoredHapticsSwitchAppliesAndAPhoneVibratesOnce) {
    game::SaveData stored;
    stored.SetHapticEnabled(false);
    engine::SaveStore::Default().Save("SaveData", stored);
    engine::Platform::SetCurrent(engine::RuntimePlatform::IPhonePlayer);
    game::GameSetting::LoadSettings();

    GetEngine().LoadSceneNow("Launch");
    StepFrames(3);
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    // The vibration is recorded even though the stored switch is off, and exactly once.
    EXPECT_THAT(engine::Haptics::Played(), testing::ElementsAre(HapticKind::Vibration));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
}

}  // namespace
