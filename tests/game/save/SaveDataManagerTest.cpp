// The progress record and its manager: initial values, when it is written, damaged records.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/services/SaveStore.h"
#include "game/save/SaveDataManager.h"
#include "support/EngineTest.h"
#include "support/StoreLock.h"

namespace {

using namespace game;
using engine::SaveStore;
using testing::Contains;
using testing::HasSubstr;

// The tests change a SaveDataManager's record in memory, set off writes through Save, a pause or a
// quit, and read the result back from the store itself. The manager loads its record while it is
// being created, so whatever it should find must be stored before CreateManager runs. Tests reach
// the store through SaveStore::Default() or through a separate SaveStore or lock on DbPath(),
// which stand for another user of the same file. Log lines serve as evidence too, mainly where an
// operation is refused.
class SaveDataManagerTest : public testing_support::EngineTest {
protected:
    SaveDataManager* CreateManager(const char* name = "SaveDataManager") {
        return engine::GameObject::Create(name)->AddComponent<SaveDataManager>();
    }
    // A missing record gives the fallback text instead of the exception that value() would throw,
    // so an expectation on it fails with a readable mismatch.
    std::string Stored() { return SaveStore::Default().StoredText("SaveData").value_or(""); }
    std::string DbPath() const { return DataPath() + "/" + SaveStore::FILE_NAME; }
    // Stores 7 clears and 1234 coins, both unlike the initial values, so a fresh record written
    // over them cannot go unnoticed. A failed ASSERT here ends only this helper, not the test that
    // called it.
    void StoreEarlierProgress() {
        SaveData earlier;
        for (int i = 0; i < 7; ++i)
            earlier.IncrementClearCount();
        earlier.SetStoredCoin(1234);
        ASSERT_TRUE(SaveStore(DbPath()).Save("SaveData", earlier));
    }
};

TEST_F(SaveDataManagerTest, ProgressThatCouldNotBeReadIsNeverSavedOverAndThatIsSaidOnce) {
    StoreEarlierProgress();
    SaveDataManager* manager = nullptr;
    {
        // The lock covers only the manager's creation, so its first load fails. It is gone before
        // the writes below, so an unchanged record shows that the manager held back, not that the
        // store was still busy.
        testing_support::StoreLock other(DbPath());  // through the whole start-up
        manager = CreateManager();
    }
    EXPECT_EQ(manager->Data().ClearCount(), 0) << "plays on with a fresh record";
    // With 5 coins in memory and no clears, a write from any of the three calls below would
    // replace the stored 7 and 1234.
    manager->Data().SetStoredCoin(5);
    GetEngine().NotifyApplicationPause(true);
    manager->Save();
    GetEngine().NotifyApplicationQuit();

    SaveData stored;
    ASSERT_EQ(SaveStore(DbPath()).Load("SaveData", stored).status, engine::LoadStatus::Loaded);
    EXPECT_EQ(stored.ClearCount(), 7);
    EXPECT_EQ(stored.StoredCoin(), 1234);
    EXPECT_EQ(SaveStore::Default().Keys(), (std::vector<std::string>{"SaveData"})) << "nothing moved aside";
    // Contains with Times(1) counts matching lines, so one pause, one save and one quit must
    // together leave a single message of each kind.
    EXPECT_THAT(LogLines(), Contains(HasSubstr("'SaveData' could not be read (")).Times(1));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("is not saved over")).Times(1));
    EXPECT_THAT(LogLines(), testing::Not(Contains(HasSubstr("could not be saved at quit"))));
}

TEST_F(SaveDataManagerTest, TheQuitSaveOutwaitsABusyStoreThatAPauseSaveGivesUpOn) {
    SaveDataManager* manager = CreateManager();
    manager->Data().SetStoredCoin(77);
    testing_support::StoreLock other(DbPath(), testing_support::StoreLock::WRITE);
    // The release timer starts before the pause. If the pause save gives up after about
    // BUSY_WAIT_MS, some 1500 ms of the lock remain, and the quit save has to wait those out to
    // store the 77.
    other.ReleaseAfter(SaveStore::BUSY_WAIT_MS + 1500);
    GetEngine().NotifyApplicationPause(true);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("cannot save 'SaveData'")));
    GetEngine().NotifyApplicationQuit();
    EXPECT_THAT(Stored(), HasSubstr("\"StoredCoin\":77"));
}

TEST_F(SaveDataManagerTest, AFirstLaunchHoldsTheInitialValuesAndStoresEveryPropertyByName) {
    SaveDataManager* manager = CreateManager();
    const SaveData& data = manager->Data();
    EXPECT_EQ(data.ClearCount(), 0);
    EXPECT_EQ(data.PickedLevelIndex(), -1);
    EXPECT_EQ(data.CurrentRank(), 15894);
    EXPECT_EQ(data.UnlockedBodySkins(), std::vector<int32_t>{0});
    EXPECT_TRUE(data.ShouldTrackLevelStart());
    EXPECT_EQ(manager->PresetData().CurrentPresetName(), "Default");

    manager->Save();
    // Comparing the whole text pins the name, order and kind of each property. Adding, renaming or
    // moving a property in SaveData therefore means changing this text as well; the adjacent
    // literals join into one string.
    EXPECT_EQ(
        Stored(),
        R"({"ClearCount":0,"NextLevelIndex":0,"PickedLevelIndex":-1,"CurrentLevelName":"",)"
        R"("CurrentCharSkinIndex":0,"UnlockedCharSkins":[0],"CurrentBodySkinIndex":0,"UnlockedBodySkins":[0],)"
        R"("CurrentCockpitSkinIndex":0,"UnlockedCockpitSkins":[0],"UnlockedSpecialLevels":[],)"
        R"("CompletedSpecialLevels":[],"CurrentSkinGiftProgress":0,"CurrentLevelOfDefaultWeight":1,)"
        R"("CurrentLevelOfHorizontalMoveSpeed":1,"HapticEnabled":true,"SoundsEnabled":true,"StoredCoin":0,)"
        R"("ShouldTrackLevelStart":true,"TotalScore":0,"CurrentRank":15894})");
}

TEST_F(SaveDataManagerTest, ProgressIsWrittenOnPauseAndQuitButResumingReadsNothing) {
    SaveDataManager* manager = CreateManager();
    manager->Data().IncrementClearCount();
    GetEngine().NotifyApplicationPause(true);
    EXPECT_THAT(Stored(), HasSubstr("\"ClearCount\":1"));

    SaveData elsewhere;
    elsewhere.SetStoredCoin(999);
    // The store now holds 999 coins and memory gets 5. Because the two differ, a read on resuming
    // would turn memory into 999, and a write would turn the store into 5.
    SaveStore::Default().Save("SaveData", elsewhere);
    manager->Data().SetStoredCoin(5);
    GetEngine().NotifyApplicationPause(false);
    EXPECT_EQ(manager->Data().StoredCoin(), 5) << "resuming does not read";
    EXPECT_THAT(Stored(), HasSubstr("\"StoredCoin\":999")) << "resuming does not write";

    // The quit writes the record in memory without merging, so its 5 replaces the 999 stored from
    // elsewhere.
    GetEngine().NotifyApplicationQuit();
    EXPECT_THAT(Stored(), HasSubstr("\"StoredCoin\":5"));
}

TEST_F(SaveDataManagerTest, DeletingKeepsMemoryUntilTheNextLoad) {
    SaveDataManager* manager = CreateManager();
    manager->Data().SetStoredCoin(40);
    manager->Save();
    manager->DeleteAll();
    EXPECT_FALSE(SaveStore::Default().HasKey("SaveData"));
    EXPECT_EQ(manager->Data().StoredCoin(), 40);
    // Loading when no record exists puts back the initial values instead of leaving the 40 coins
    // in memory.
    manager->Load();
    EXPECT_EQ(manager->Data().StoredCoin(), 0);
    EXPECT_EQ(manager->Data().CurrentRank(), 15894);
}

TEST_F(SaveDataManagerTest, ALaterManagerDestroysItselfAndNeverWrites) {
    SaveDataManager* first = CreateManager("First");
    first->Data().SetStoredCoin(70);
    SaveDataManager* second = CreateManager("Second");
    EXPECT_EQ(SaveDataManager::Instance(), first);
    // The quit is sent before a frame is stepped, when the second object may still be waiting for
    // its destruction. If its manager wrote its own record, the 70 would be lost.
    GetEngine().NotifyApplicationQuit();
    EXPECT_THAT(Stored(), HasSubstr("\"StoredCoin\":70"));
    StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    (void)second;
}

TEST_F(SaveDataManagerTest, ADamagedRecordLoadsWhatItHasAndIsKeptAside) {
    // Stands in for SaveData with the same field names, but gives the haptic switch as text. The
    // clear count must still load as 6, while the switch keeps its initial value of true.
    struct Progress {
        int32_t clearCount = 6;
        std::string haptic = "yes";  // of the wrong kind
        void VisitFields(engine::FieldVisitor& v) {
            Field(v, "ClearCount", clearCount);
            Field(v, "HapticEnabled", haptic);
        }
    } damaged;
    SaveStore::Default().Save("SaveData", damaged);

    SaveDataManager* manager = CreateManager();
    EXPECT_EQ(manager->Data().ClearCount(), 6);
    EXPECT_TRUE(manager->Data().HapticEnabled());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("SaveDataManager: 'SaveData' has unreadable fields")));
    // Saving writes a good record under the usual name, and the damaged text must survive under a
    // second key. The size check guards keys[1], which relies on \"SaveData\" being listed first.
    manager->Save();
    std::vector<std::string> keys = SaveStore::Default().Keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_THAT(SaveStore::Default().StoredText(keys[1]).value(), HasSubstr("\"HapticEnabled\":\"yes\""));
}

TEST_F(SaveDataManagerTest, EachOperationLogsItsLineBeforeTheStoreIsCalled) {
    SaveDataManager* manager = CreateManager();
    manager->Save();
    manager->DeleteAll();
    manager->SavePresetData();
    manager->DeleteAllPresetData();
    std::vector<std::string> lines;
    for (const std::string& line : LogLines())
        if (line.find("SaveDataManager:") != std::string::npos) lines.push_back(line);
    const std::string info = "<color=#0080ff>[INFO]</color> SaveDataManager: ";
    // The first two lines come from creating the manager, which loads both records before any call
    // in this test. The comparison is exact, so an extra, missing or reordered line from the
    // manager fails it.
    EXPECT_EQ(lines, (std::vector<std::string>{info + "Load Data", info + "Load Preset Data",
                                               info + "Save Data", info + "Delete Data",
                                               info + "Save Preset Data", info + "Delete All Preset Data"}));
}

TEST_F(SaveDataManagerTest, PresetsRoundTripByNameAndReplaceOnAdd) {
    SaveDataManager* manager = CreateManager();
    DebugSettings settings;
    settings.ShowAllUI = true;
    settings.FogColor = {0.5f, 0.5f, 1.0f, 1.0f};
    settings.PlayingCamFOV = 42.0f;
    manager->PresetData().AddDebugPreset("Default", settings);
    // Adding under a name already present replaces that entry, so the count in the log stays at 1.
    manager->PresetData().AddDebugPreset("Default", settings);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Preset Added. Count->1")));
    manager->PresetData().AddDebugPreset("Wide", DebugSettings{});
    manager->PresetData().SetCurrentPresetName("Wide");
    manager->SavePresetData();
    EXPECT_THAT(SaveStore::Default().StoredText("PresetSaveData").value(),
                HasSubstr(R"("DebugSettingPresets":{"Default":{"ShowAllUI":true,)"));

    // The deletion changes only memory. Loading afterwards brings back both stored presets, hence
    // the size of 2 below. Deleting a name that does not exist must simply do nothing.
    manager->PresetData().DeleteDebugPreset("Wide");
    manager->PresetData().DeleteDebugPreset("Nothing");
    manager->LoadPresetData();
    EXPECT_EQ(manager->PresetData().CurrentPresetName(), "Wide");
    EXPECT_EQ(manager->PresetData().GetDebugPreset("Default"), settings);
    EXPECT_EQ(manager->PresetData().DebugSettingPresets().size(), 2u);
    // Preset names are case-sensitive, and an unknown name throws instead of giving default
    // settings.
    EXPECT_THROW(manager->PresetData().GetDebugPreset("default"), std::out_of_range);
}

}  // namespace
