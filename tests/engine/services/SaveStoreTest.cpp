// The save store: records by key, what happens to damaged or unreachable data, preferences.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/services/SaveStore.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

struct Entry {
    bool on = false;
    Color tint = {0, 0, 0, 1};
    void VisitFields(FieldVisitor& v) {
        Field(v, "On", on);
        Field(v, "Tint", tint);
    }
    bool operator==(const Entry&) const = default;
};

struct Progress {
    int32_t count = 0;
    int32_t rank = 15894;
    std::string name;
    std::vector<int32_t> unlocked = {0};
    std::map<std::string, Entry> entries;
    float volume = 1.0f;
    void VisitFields(FieldVisitor& v) {
        Field(v, "Count", count);
        Field(v, "Rank", rank);
        Field(v, "Name", name);
        Field(v, "Unlocked", unlocked);
        Field(v, "Entries", entries);
        Field(v, "Volume", volume);
    }
};

class SaveStoreTest : public testing_support::EngineTest {
protected:
    SaveStore& Store() { return SaveStore::Default(); }
    std::string DbPath() const { return DataPath() + "/" + SaveStore::FILE_NAME; }

    // Writes a raw value as another program (or an older build) might have left it.
    void PutRaw(const std::string& key, const std::string& value) {
        ASSERT_TRUE(Store().IsAvailable());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        const std::string sql = "INSERT OR REPLACE INTO records (key, value, saved_at) VALUES ('" + key +
                                "', '" + value + "', 'then')";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
};

TEST_F(SaveStoreTest, ARecordRoundTripsWithEveryFieldUnderItsName) {
    Progress saved;
    saved.count = 3;
    saved.name = "dune";
    saved.unlocked = {0, 2};
    saved.entries["Default"] = {true, {0.5f, 0.25f, 1.0f, 1.0f}};
    saved.volume = 0.5f;
    ASSERT_TRUE(Store().Save("Progress", saved));

    const std::string text = Store().StoredText("Progress").value();
    EXPECT_THAT(text, HasSubstr("\"Count\":3"));
    EXPECT_THAT(text, HasSubstr("\"Rank\":15894"));
    EXPECT_THAT(text, HasSubstr("\"Entries\":{\"Default\":{\"On\":true,\"Tint\":[0.5,0.25,1.0,1.0]}}"));

    Progress loaded;
    EXPECT_EQ(Store().Load("Progress", loaded).status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.count, 3);
    EXPECT_EQ(loaded.name, "dune");
    EXPECT_EQ(loaded.unlocked, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(loaded.entries, saved.entries);
    EXPECT_FLOAT_EQ(loaded.volume, 0.5f);
}

TEST_F(SaveStoreTest, AbsentAndDeletedKeysLeaveTheDefault) {
    Progress fresh;
    EXPECT_EQ(Store().Load("Progress", fresh).status, LoadStatus::Absent);
    EXPECT_EQ(fresh.rank, 15894);

    Progress saved;
    saved.count = 9;
    Store().Save("Progress", saved);
    EXPECT_TRUE(Store().Delete("Progress"));
    EXPECT_FALSE(Store().HasKey("Progress"));
    EXPECT_TRUE(Store().Delete("Progress")) << "deleting an absent key is no fault";
    Progress again;
    EXPECT_EQ(Store().Load("Progress", again).status, LoadStatus::Absent);
    EXPECT_EQ(again.count, 0);
}

TEST_F(SaveStoreTest, MissingAndExtraPropertiesLoadWhatIsThere) {
    PutRaw("Progress", R"({"Count": 4, "Retired": "yes"})");
    Progress loaded;
    EXPECT_EQ(Store().Load("Progress", loaded).status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.count, 4);
    EXPECT_EQ(loaded.rank, 15894);
    EXPECT_EQ(loaded.unlocked, (std::vector<int32_t>{0}));
    EXPECT_EQ(Store().Keys(), (std::vector<std::string>{"Progress"})) << "nothing set aside";
}

TEST_F(SaveStoreTest, ADamagedRecordIsSetAsideBeforeAnythingOverwritesIt) {
    struct Case {
        const char* stored;
        int32_t expectedCount;
        const char* problem;
    };
    for (const Case& c :
         {Case{"not json at all", 0, "not a readable record"}, Case{"[1, 2]", 0, "not a readable record"},
          Case{R"({"Count": 7, "Rank": "high", "Unlocked": [0, "x"]})", 7, "Rank: expected"},
          Case{R"({"Count": 18446744073709551615})", 0, "Count: expected a 32-bit whole number"}}) {
        SCOPED_TRACE(c.stored);
        for (const std::string& key : Store().Keys())
            Store().Delete(key);
        PutRaw("Progress", c.stored);

        Progress loaded;
        const LoadResult result = Store().Load("Progress", loaded);
        EXPECT_EQ(result.status, LoadStatus::Damaged);
        EXPECT_THAT(result.message, HasSubstr(c.problem));
        EXPECT_EQ(loaded.count, c.expectedCount) << "what could be read was";
        EXPECT_EQ(loaded.rank, 15894);
        EXPECT_THAT(result.sideKey, StartsWith("Progress.unreadable."));
        EXPECT_EQ(Store().StoredText(result.sideKey), c.stored);

        Store().Save("Progress", loaded);
        EXPECT_EQ(Store().StoredText(result.sideKey), c.stored) << "the save kept the side copy";
    }
}

TEST_F(SaveStoreTest, ALockedDatabaseFailsTheLoadAndTheNextSaveKeepsTheOldValue) {
    {
        SaveStore earlierRun(DbPath());
        Progress saved;
        saved.count = 12;
        ASSERT_TRUE(earlierRun.Save("Progress", saved));
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    SaveStore store(DbPath());
    Progress loaded;
    EXPECT_EQ(store.Load("Progress", loaded).status, LoadStatus::Failed);
    EXPECT_EQ(loaded.count, 0);
    EXPECT_FALSE(store.Save("Progress", loaded)) << "locked: nothing written";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(store.Save("Progress", loaded));
    std::string aside;
    for (const std::string& key : store.Keys())
        if (key != "Progress") aside = key;
    ASSERT_THAT(aside, StartsWith("Progress.unreadable."));
    EXPECT_THAT(store.StoredText(aside).value(), HasSubstr("\"Count\":12"));
    EXPECT_THAT(store.StoredText("Progress").value(), HasSubstr("\"Count\":0"));
}

TEST_F(SaveStoreTest, AFileThatIsNotADatabaseIsReportedAndLeftAlone) {
    const std::string foreign = "these are someone's notes, not a database, and they are long enough";
    std::ofstream(DbPath()) << foreign;
    Progress record;
    EXPECT_EQ(Store().Load("Progress", record).status, LoadStatus::Failed);
    EXPECT_FALSE(Store().Save("Progress", record));
    std::ifstream in(DbPath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), foreign);
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("cannot use the save database")));
}

TEST_F(SaveStoreTest, AnUncreatableFolderIsReportedAndPlayGoesOn) {
    SaveStore store("/proc/no-such-folder/save.db");
    Progress record;
    EXPECT_EQ(store.Load("Progress", record).status, LoadStatus::Failed);
    EXPECT_FALSE(store.Save("Progress", record));
    EXPECT_EQ(store.GetInt("Volume", 7), 7);
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("cannot open the save database")));
}

TEST_F(SaveStoreTest, TheDatabaseUsesWriteAheadLogging) {
    ASSERT_TRUE(Store().IsAvailable());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    std::string mode;
    sqlite3_exec(
        db, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &mode, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(mode, "wal");
}

TEST_F(SaveStoreTest, PreferencesKeepTheirKindAndClearAllEmptiesThemOnly) {
    Store().SetInt("Quality", 2);
    Store().SetFloat("Volume", 0.75f);
    Store().SetString("Language", "French");
    Progress record;
    Store().Save("Progress", record);

    EXPECT_EQ(Store().GetInt("Quality"), 2);
    EXPECT_FLOAT_EQ(Store().GetFloat("Volume"), 0.75f);
    EXPECT_EQ(Store().GetString("Language"), "French");
    EXPECT_EQ(Store().GetInt("Language", -1), -1) << "another kind reads as absent";
    Store().SetInt("Quality", 3);
    EXPECT_EQ(Store().GetInt("Quality"), 3);

    Store().DeletePreference("Quality");
    EXPECT_FALSE(Store().HasPreference("Quality"));
    Store().DeleteAllPreferences();
    EXPECT_FALSE(Store().HasPreference("Language"));
    EXPECT_TRUE(Store().HasKey("Progress"));
}

}  // namespace
