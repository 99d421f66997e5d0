// The debug menu scene and its two lists, on the shipped scenes: the run-wide switches,
// the buttons that change the save record and every way back to the game.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Localization.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DebugMenuController.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace game;

// Walks the debug menu as a player would, by finding controls by path, pressing them and stepping
// frames until the next scene is up. Two kinds of state are followed: the static switches, which
// must hold across scene loads, and the save record, which lives in memory and reaches the store
// at a save. Comparing the in-memory record with the stored text shows when that save happens.
constexpr const char* MENU = "Canvas/SafeArea/Menu/";

class DebugScenesTest : public testing_support::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        Enter("DebugMenu");
    }
    // The two frames after the load let the scene's components start before a test reads them.
    void Enter(const char* scene) {
        GetEngine().LoadSceneNow(scene);
        StepFrames(2);
    }
    static engine::GameObject& Find(const std::string& path) { return FindInScene(path); }
    void Press(const std::string& path) {
        Find(path).GetComponent<engine::Button>()->Press();
        StepFrames(2);
    }
    static engine::Toggle& Switch(const std::string& row) {
        return *Find(MENU + row + "/Toggle").GetComponent<engine::Toggle>();
    }
    // The order of the rows is the order of the expected values: interstitial, rewarded, banner,
    // analytics.
    std::vector<bool> Switches() const {
        std::vector<bool> on;
        for (const char* row : {"ShowInterstitial", "ShowRewarded", "ShowBanner", "SendAnalyticsEvent"})
            on.push_back(Switch(row).IsOn());
        return on;
    }
    // Waits out the curtain and the load of the main scene.
    void WaitForMain() {
        StepSeconds(1.0f);
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
    }
    static SaveData& Data() { return SaveDataManager::Instance()->Data(); }
    // Turns a record into the text the store would hold, so two records can be compared over all
    // their stored fields at once. It is saved under its own key, which leaves the game's
    // "SaveData" entry alone.
    static std::string StoredForm(SaveData record) {
        engine::SaveStore::Default().Save("Probe", record);
        return engine::SaveStore::Default().StoredText("Probe").value();
    }
    // Gives an empty string when nothing has been saved yet.
    static std::string Stored() { return engine::SaveStore::Default().StoredText("SaveData").value_or(""); }
};

TEST_F(DebugScenesTest, TheSwitchesStartAsShippedAndHoldAcrossSceneLoads) {
    EXPECT_THAT(Switches(), testing::ElementsAre(true, true, true, false)) << "first visit of the run";

    // One switch, ShowRewarded, is left as it was, so the getters below also show that a change
    // reaches just its own flag.
    Switch("ShowInterstitial").SetIsOn(false);
    Switch("ShowBanner").SetIsOn(false);
    Switch("SendAnalyticsEvent").SetIsOn(true);
    EXPECT_FALSE(DebugMenuController::ShowInterstitialAds());
    EXPECT_TRUE(DebugMenuController::ShowRewardedAds());
    EXPECT_FALSE(DebugMenuController::ShowBannerAds());
    EXPECT_TRUE(DebugMenuController::SendAnalyticsEvent());

    // Both lists are entered and left again. Each return loads the menu anew, so its toggles must
    // be set from the static flags and not from their shipped values.
    for (const char* list : {"SelectLangButton", "SelectLevelButton"}) {
        Press(std::string(MENU) + list);
        EXPECT_NE(engine::SceneManager::GetActiveScene().Name(), "DebugMenu");
        Press("Canvas/SafeArea/List/BackButton");
        ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "DebugMenu");
        EXPECT_THAT(Switches(), testing::ElementsAre(false, true, false, true)) << "back from " << list;
    }
    Press(std::string(MENU) + "CloseButton");
    WaitForMain();
    Enter("DebugMenu");
    EXPECT_THAT(Switches(), testing::ElementsAre(false, true, false, true)) << "after a game";
}

TEST_F(DebugScenesTest, MaxCoinsReachTheStoreOnlyThroughTheReload) {
    // The press changes the record in memory. Closing the menu reloads the main scene, and the
    // amount is in the store after that.
    Press(std::string(MENU) + "MaxCoinButton");
    EXPECT_EQ(Data().StoredCoin(), 999999);
    EXPECT_THAT(Stored(), testing::Not(testing::HasSubstr("999999"))) << "nothing saved at the press";
    Press(std::string(MENU) + "CloseButton");
    WaitForMain();
    EXPECT_THAT(Stored(), testing::HasSubstr("\"StoredCoin\":999999"));
}

TEST_F(DebugScenesTest, TheSaveButtonsChangeExactlyTheFieldsTheyName) {
    // Coins and clear count get values of their own so that a stray write to them would show. The
    // skin lists are emptied so that unlocking has something to add.
    Data().SetStoredCoin(120);
    Data().SetClearCount(4);
    Data().SetUnlockedCharSkins({});
    Data().SetUnlockedBodySkins({});
    Data().SetUnlockedCockpitSkins({});
    // A copy, because Data() returns a reference to the live record that the press changes.
    const SaveData before = Data();

    Press(std::string(MENU) + "UnlockAllSkinsButton");
    SaveData expected = before;
    // Builds the full list of indices for a skin kind: a count of 3 gives 0, 1, 2.
    const auto all = [](size_t count) {
        std::vector<int32_t> indices;
        for (size_t i = 0; i < count; ++i)
            indices.push_back(static_cast<int32_t>(i));
        return indices;
    };
    // With no skins the expected lists would be empty too, and the comparison would prove nothing.
    ASSERT_FALSE(GameSetting::Skin()->CharSkins().empty());
    expected.SetUnlockedCharSkins(all(GameSetting::Skin()->CharSkins().size()));
    expected.SetUnlockedBodySkins(all(GameSetting::Skin()->BodySkins().size()));
    expected.SetUnlockedCockpitSkins(all(GameSetting::Skin()->CockpitSkins().size()));
    EXPECT_EQ(StoredForm(Data()), StoredForm(expected));

    Press(std::string(MENU) + "MaxCoinButton");
    // The expected record carries on from the skins step, so this also checks that MaxCoin leaves
    // the unlocked skins as they are.
    expected.SetStoredCoin(999999);
    EXPECT_EQ(StoredForm(Data()), StoredForm(expected));
}

TEST_F(DebugScenesTest, DeletingAllDataStartsTheGameAsOnAFirstLaunch) {
    Data().SetStoredCoin(500);
    Data().SetClearCount(7);
    // The used record is put in the store first, so that finding a fresh one there later means it
    // was replaced.
    SaveDataManager::Instance()->Save();
    Press(std::string(MENU) + "DeleteAllDataButton");
    // The record in memory is fresh before the main scene has loaded, and the stored one is
    // compared after the load.
    EXPECT_EQ(StoredForm(Data()), StoredForm(SaveData{}));
    WaitForMain();
    EXPECT_EQ(Stored(), StoredForm(SaveData{})) << "the reload wrote the fresh record";
}

TEST_F(DebugScenesTest, TheLanguageListOffersEveryLanguageAndAPressPlaysInIt) {
    Press(std::string(MENU) + "SelectLangButton");
    // Every child of the grid is one language's button, with its label as the button's first
    // child.
    const engine::Transform& grid = Find("Canvas/SafeArea/List/Grid").GetTransform();
    std::vector<std::string> shown;
    for (int i = 0; i < grid.ChildCount(); ++i)
        shown.push_back(
            grid.GetChild(i)->GetChild(0)->GetGameObject().GetComponent<engine::Text>()->GetText());
    EXPECT_EQ(shown, engine::Localization::Languages());
    // The second button is pressed below, so the grid needs at least two. The order was compared
    // above, so child 1 stands for Languages()[1].
    ASSERT_GE(grid.ChildCount(), 2);

    grid.GetChild(1)->GetGameObject().GetComponent<engine::Button>()->Press();
    WaitForMain();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), engine::Localization::Languages()[1]);
}

}  // namespace
