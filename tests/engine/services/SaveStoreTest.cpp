// The save store: records by key, what happens to damaged or unreachable data, preferences.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "engine/services/SaveStore.h"
#include "support/EngineTest.h"
#include "support/StoreLock.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::StoreLock;

// The names given to Field are the property names in the stored text, so renaming one turns the
// old property into an unknown one. Saving and loading both go through VisitFields, which
// therefore passes the members by reference.
struct Entry {
    bool on = false;
    Color tint = {0, 0, 0, 1};
    void VisitFields(FieldVisitor& v) {
        Field(v, "On", on);
        Field(v, "Tint", tint);
    }
    // Lets a whole map of entries be compared at once after a round trip.
    bool operator==(const Entry&) const = default;
};

// Several defaults are not zero (a rank of 15894, one unlocked item, full volume), so a test can
// tell a field left at its default from one overwritten with zero or emptied.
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
        // Asking the store first makes it create the file and its table, which the insert below
        // relies on.
        ASSERT_TRUE(Store().IsAvailable());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        // The key and value are pasted into the statement as they are, so neither may contain a
        // single quote. The saved_at of 'then' is a mark no real save would write, which shows
        // later whether the row was written again.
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
    // These tint values are exact in binary, so both their text and the loaded floats can be
    // compared without tolerance.
    saved.entries["Default"] = {true, {0.5f, 0.25f, 1.0f, 1.0f}};
    saved.volume = 0.5f;
    ASSERT_TRUE(Store().Save("Progress", saved));

    const std::string text = Store().StoredText("Progress").value();
    EXPECT_THAT(text, HasSubstr("\"Count\":3"));
    // Rank was never set here: fields still at their default are written too.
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

// A save of what is stored already commits nothing (its time stays); any change commits.
TEST_F(SaveStoreTest, OnlyASaveThatChangesTheRecordCommits) {
    Progress saved;
    saved.count = 3;
    ASSERT_TRUE(Store().Save("Progress", saved));
    const std::string text = Store().StoredText("Progress").value();
    PutRaw("Progress", text);  // the same text, marked 'then'
    // Reads the time through a connection of its own, past the store. The text is copied into a
    // string before finalize, because SQLite's pointer is valid only as long as the statement;
    // with no row the result is empty.
    const auto savedAt = [&] {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT saved_at FROM records WHERE key = 'Progress'", -1, &select, nullptr);
        std::string at = sqlite3_step(select) == SQLITE_ROW
                             ? reinterpret_cast<const char*>(sqlite3_column_text(select, 0))
                             : "";
        sqlite3_finalize(select);
        sqlite3_close(db);
        return at;
    };

    EXPECT_TRUE(Store().Save("Progress", saved));
    EXPECT_EQ(savedAt(), "then");
    saved.volume = 0.5f;
    EXPECT_TRUE(Store().Save("Progress", saved));
    // The mark is gone, so this save did replace the row; the new time itself is not checked.
    EXPECT_NE(savedAt(), "then");
    Progress loaded;
    EXPECT_EQ(Store().Load("Progress", loaded).status, LoadStatus::Loaded);
    EXPECT_FLOAT_EQ(loaded.volume, 0.5f);
}

TEST_F(SaveStoreTest, AbsentAndDeletedKeysLeaveTheDefault) {
    Progress fresh;
    // Loading an absent key does not touch the record, so a caller can load straight into a
    // default-constructed one.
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

TEST_F(SaveStoreTest, MissingPropertiesLoadWhatIsThereAndUnknownOnesSurviveASave) {
    PutRaw("Progress",
           R"({"Count": 4, "Retired": "yes", "Entries": {"A": {"On": true, "Glow": 2}, "B": {"Glow": 3}}})");
    Progress loaded;
    const LoadResult result = Store().Load("Progress", loaded);
    EXPECT_EQ(result.status, LoadStatus::Loaded);
    // Unknown properties are reported by their path from the top, with the map's key as one step,
    // so the two Glow values can be told apart. Having them does not make the record damaged.
    EXPECT_THAT(result.unknownFields,
                testing::UnorderedElementsAre("Retired", "Entries.A.Glow", "Entries.B.Glow"));
    EXPECT_EQ(loaded.count, 4);
    EXPECT_EQ(loaded.rank, 15894);
    EXPECT_EQ(loaded.unlocked, (std::vector<int32_t>{0}));
    EXPECT_EQ(Store().Keys(), (std::vector<std::string>{"Progress"})) << "nothing set aside";

    // A newer build's fields come through an older build's save; a removed entry stays removed.
    loaded.count = 5;
    // B holds an unknown property of its own. Were unknown properties merged back without regard
    // to what was removed, saving would bring B back with its Glow.
    loaded.entries.erase("B");
    ASSERT_TRUE(Store().Save("Progress", loaded));
    const std::string text = Store().StoredText("Progress").value();
    EXPECT_THAT(text, HasSubstr("\"Count\":5"));
    // Progress has no member for Retired or Glow, so it is the store that carries them over into
    // the new text.
    EXPECT_THAT(text, HasSubstr("\"Retired\":\"yes\""));
    // A's missing Tint is now written with its default, ahead of the Glow carried over, and B is
    // gone.
    EXPECT_THAT(text, HasSubstr("\"Entries\":{\"A\":{\"On\":true,\"Tint\":[0.0,0.0,0.0,1.0],\"Glow\":2}}"));
}

TEST_F(SaveStoreTest, ADamagedRecordIsSetAsideBeforeAnythingOverwritesIt) {
    struct Case {
        const char* stored;
        int32_t expectedCount;
        const char* problem;
    };
    // The cases are text that is not JSON, JSON that is not an object, fields of the wrong kind,
    // and a number too large for 32 bits. In the third, Count is still read as 7 while Rank keeps
    // its default: a bad field does not cost the good ones.
    for (const Case& c :
         {Case{"not json at all", 0, "not a readable record"}, Case{"[1, 2]", 0, "not a readable record"},
          Case{R"({"Count": 7, "Rank": "high", "Unlocked": [0, "x"]})", 7, "Rank: expected"},
          Case{R"({"Count": 18446744073709551615})", 0, "Count: expected a 32-bit whole number"}}) {
        SCOPED_TRACE(c.stored);
        // Keys also lists the copies set aside, so the previous case's copy is cleared together
        // with its record.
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
        // The copy holds the stored text unchanged, including the parts that could not be read.
        EXPECT_EQ(Store().StoredText(result.sideKey), c.stored);

        Store().Save("Progress", loaded);
        EXPECT_EQ(Store().StoredText(result.sideKey), c.stored) << "the save kept the side copy";
    }
}

TEST_F(SaveStoreTest, ADamagedRecordNobodySavesOverIsSetAsideOnce) {
    PutRaw("Progress", "not json at all");
    std::string firstSide;
    // Each turn opens a new store on the same file, as a new launch would. The damaged text stays
    // under its own key, so each launch meets it again and has to recognise the copy made by the
    // first.
    for (int launch = 0; launch < 3; ++launch) {
        SaveStore store(DbPath());
        Progress loaded;
        const LoadResult result = store.Load("Progress", loaded);
        EXPECT_EQ(result.status, LoadStatus::Damaged);
        if (launch == 0) firstSide = result.sideKey;
        EXPECT_EQ(result.sideKey, firstSide);
    }
    // Two keys after three launches: the record itself and a single copy.
    EXPECT_EQ(Store().Keys(), (std::vector<std::string>{"Progress", firstSide}));
}

// An ASSERT leaves only the function it stands in, so a failure here is recorded while the caller
// carries on. The error text is read before closing because it belongs to the connection.
void Sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The store is local, so it is gone on return and the caller finds the file as a finished run
// leaves it.
void StoreProgress(const std::string& path, int32_t count) {
    SaveStore earlierRun(path);
    Progress saved;
    saved.count = count;
    ASSERT_TRUE(earlierRun.Save("Progress", saved));
}

// Binary reading keeps the bytes exact for comparison. A missing file gives an empty string, which
// is what the first-launch case gets.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Permissions do not stop the superuser: plays as nobody in a forked child (a death test
// would start the whole test again in a new process, and leave that one's data folder).
bool PassesAsNobody(const std::function<void()>& play) {
    // Text still buffered at the fork would be copied into the child and printed by both
    // processes.
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, the process may not
        // change its group. A separate exit code marks a failure to switch.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        play();
        fflush(nullptr);
        // _exit skips destructors and exit handlers, so the child does not tear down the fixture
        // its parent still uses. It also flushes nothing, hence the flush before it. Failures
        // recorded in the child's memory are lost to the parent, so the exit code carries them.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A store as the game finds it at start-up, what it plays with, and what is on disk after
// its save: no stored progress is ever lost, and every trouble is said once.
struct StoreCase {
    const char* name;
    std::function<void(const std::string& path)> prepare;
    int lockMs;  // another program holds the store this long from the start; -1: all through the load
    LoadStatus load;
    int32_t playedCount;  // the progress the run plays with
    // Whether Save is expected to succeed; when false, the count on disk must stay as it was.
    bool saves;
    const char* said;           // in the log; "" for nothing
    int32_t storedCount;        // in the store after the save (the played count plus one when it saved)
    bool movedAside;            // the old file was kept whole beside the fresh store
    const char* alsoSaid = "";  // in the same line
};

TEST_F(SaveStoreTest, EveryStateOfTheStoreKeepsWhatWasSaved) {
    namespace fs = std::filesystem;
    const auto progress12 = [](const std::string& path) { StoreProgress(path, 12); };
    const std::vector<StoreCase> cases = {
        {"first launch", [](const std::string&) {}, 0, LoadStatus::Absent, 0, true, "", 1, false},
        {"earlier progress", progress12, 0, LoadStatus::Loaded, 12, true, "", 13, false},
        {"busy for a moment", progress12, 300, LoadStatus::Loaded, 12, true, "", 13, false},
        {"busy all through the load", progress12, -1, LoadStatus::Failed, 0, false,
         "'Progress' could not be read when the game started, so it is not saved over", 12, false},
        {"not a database",
         [](const std::string& path) {
             std::ofstream(path) << "these are someone's notes, not a database, and they are long enough";
         },
         0, LoadStatus::Absent, 0, true, "(file is not a database); it was moved to", 1, true},
        {"failing the integrity check",
         [](const std::string& path) {
             Sql(path,
                 "CREATE TABLE records (key TEXT PRIMARY KEY, value TEXT NOT NULL, saved_at TEXT NOT NULL);"
                 "INSERT INTO records VALUES ('Progress', '{\"Count\":12}', 'then');");
             // Scribble over the key index's page: the table still reads, the index no longer
             // matches it.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // With pages of 4096 bytes, the first holds the schema, the second the table and the
             // third the key's index. Offset 2 * 4096 + 8 = 8200 skips the index leaf's 8-byte
             // header and starts at its cell pointers.
             file.seekp(2 * 4096 + 8);
             file.write("\x07\x07\x07\x07\x07\x07\x07\x07", 8);
         },
         0, LoadStatus::Loaded, 12, true, "fails the integrity check", 13, true,
         "and kept the 1 record and 0 preferences that could still be read (Progress)"},
        {"a damaged page among many records",
         [](const std::string& path) {
             // Each filler row takes roughly 130 bytes, so 300 of them spread over about ten leaf
             // pages and there is a middle one to damage. Progress is inserted last and so lands
             // on the final leaf.
             Sql(path,
                 "CREATE TABLE records (key TEXT PRIMARY KEY, value TEXT NOT NULL, saved_at TEXT NOT NULL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO records SELECT printf('Filler%03d', i), printf('{\"Text\":\"%0100d\"}', i), "
                 "'then' FROM n;"
                 "INSERT INTO records VALUES ('Progress', '{\"Count\":12}', 'then');");
             // Scribble over the table's middle leaf: the rows on it are lost, those before
             // it and after it (the progress, saved last) are not.
             std::vector<int> leaves;
             {
                 sqlite3* db = nullptr;
                 sqlite3_open(path.c_str(), &db);
                 // dbstat lists the pages a table occupies, which saves guessing where SQLite put
                 // the rows. The callback adds one page number per row, and its 0 tells SQLite to
                 // go on.
                 sqlite3_exec(
                     db,
                     "SELECT pageno FROM dbstat WHERE name = 'records' AND pagetype = 'leaf' ORDER BY pageno",
                     [](void* out, int, char** values, char**) {
                         static_cast<std::vector<int>*>(out)->push_back(std::atoi(values[0]));
                         return 0;
                     },
                     &leaves, nullptr);
                 sqlite3_close(db);
             }
             // With more than four leaves, the middle one has readable leaves on both sides.
             ASSERT_GT(leaves.size(), 4u);
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // SQLite numbers pages from 1, so page 12 would start at byte 11 * 4096 = 45056.
             file.seekp(static_cast<std::streamoff>(leaves[leaves.size() / 2] - 1) * 4096);
             // These bytes replace the page's header, whose first byte names the page type. 7 is
             // no valid type, so SQLite reports the page as malformed when it gets there.
             file.write("\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07", 16);
         },
         0, LoadStatus::Loaded, 12, true, "cannot be used (database disk image is malformed)", 13, true,
         "records and 0 preferences that could still be read (Filler001, Filler002, Filler003, "},
        {"a records table of other columns",
         [](const std::string& path) {
             Sql(path,
                 "CREATE TABLE records (key TEXT, payload BLOB); INSERT INTO records VALUES ('Progress', "
                 "x'00');");
         },
         0, LoadStatus::Absent, 0, true, "records table has the columns (key, payload) instead of", 1, true},
        {"read-only",
         [](const std::string& path) {
             // The progress has to be stored before the permissions are taken away.
             StoreProgress(path, 12);
             fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             // The folder loses its write permission too, because SQLite creates its journal files
             // beside the database. The execute permission stays, or the file could not be reached
             // at all.
             fs::permissions(fs::path(path).parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                               fs::perms::others_read |
                                                               fs::perms::others_exec);
         },
         0, LoadStatus::Loaded, 12, false, "is read-only: progress will not be saved", 12, false},
    };
    fs::permissions(DataPath(), fs::perms::all);  // reachable by any user
    for (size_t i = 0; i < cases.size(); ++i) {
        const StoreCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // A folder per case keeps moved files and changed permissions from reaching the next case.
        const std::string dir = DataPath() + "/case" + std::to_string(i);
        fs::create_directory(dir);
        const std::string path = dir + "/" + SaveStore::FILE_NAME;
        c.prepare(path);
        // Taken before a store opens the file, so a file moved aside can be compared with what was
        // there at the start.
        const std::string before = FileText(path);
        // The log goes on growing through the cases, so only lines from this position on belong to
        // the present one.
        const size_t logged = LogLines().size();

        // One run of the game: load, play on by one, save, then reopen and look. It is a lambda so
        // that it can run either here or in a forked child.
        const auto play = [&] {
            Progress played;
            {
                std::optional<StoreLock> other;
                // 0 takes no lock. 300 frees it on a timer, well within the store's wait of 1500
                // ms, so the load succeeds late; -1 sets no timer and the load runs out of time.
                if (c.lockMs != 0) other.emplace(path);
                if (c.lockMs > 0) other->ReleaseAfter(c.lockMs);
                SaveStore store(path, 1500);
                const LoadResult result = store.Load("Progress", played);
                // The lock is freed before the save, so a refusal there comes from the failed load
                // and not from a store that is still busy.
                other.reset();
                EXPECT_EQ(result.status, c.load) << result.message;
                EXPECT_EQ(played.count, c.playedCount);
                // One more than was loaded makes the outcome visible on disk: 13 if the save went
                // through, 12 if it did not.
                played.count += 1;
                EXPECT_EQ(store.Save("Progress", played), c.saves) << store.LastProblem();
                const std::vector<std::string> lines(LogLines().begin() + static_cast<std::ptrdiff_t>(logged),
                                                     LogLines().end());
                if (c.said[0] == '\0') {
                    EXPECT_THAT(lines, testing::IsEmpty());
                } else {
                    // One line must hold both texts, and exactly one such line may appear:
                    // repeating the message fails as much as leaving it out.
                    EXPECT_THAT(
                        lines,
                        testing::Contains(testing::AllOf(HasSubstr(c.said), HasSubstr(c.alsoSaid))).Times(1));
                }
                if (c.movedAside) {
                    EXPECT_THAT(store.MovedAsidePath(),
                                testing::MatchesRegex(".*/save\\.damaged\\.[0-9TZ]+\\.db"));
                    // The moved file must equal the original byte for byte, damage included, even
                    // when its records were carried into the fresh store.
                    EXPECT_EQ(FileText(store.MovedAsidePath()), before);
                    EXPECT_THAT(lines, testing::Contains(HasSubstr(store.MovedAsidePath())));
                }
            }
            Progress stored;
            // The first store has gone out of scope by now, so a new one reads what really reached
            // the disk.
            SaveStore(path).Load("Progress", stored);
            EXPECT_EQ(stored.count, c.storedCount);
        };
        // Only the read-only case loads and yet cannot save. Root ignores permission bits, so
        // under root that case is played by another user in a child process.
        if (!c.saves && c.load == LoadStatus::Loaded && geteuid() == 0) {
            EXPECT_TRUE(PassesAsNobody(play)) << "its failures are printed above";
        } else {
            play();
        }
        // Gives the owner write permission back, without which the read-only case's folder could
        // not be emptied.
        fs::permissions(dir, fs::perms::owner_all);
    }
}

TEST_F(SaveStoreTest, ABusyStoreIsWaitedForLongerByASaveGivenMoreTime) {
    StoreProgress(DbPath(), 12);
    SaveStore store(DbPath(), 300);
    Progress played;
    // The load has to succeed first, since a record that could not be read is not saved over.
    ASSERT_EQ(store.Load("Progress", played).status, LoadStatus::Loaded);
    played.count = 13;
    // The lock lasts 1200 ms. The first save gives up after the store's own 300 ms, with the lock
    // still held; the second may wait 6000 ms and gets its turn when the lock is freed.
    StoreLock other(DbPath(), StoreLock::WRITE);
    other.ReleaseAfter(1200);
    EXPECT_FALSE(store.Save("Progress", played)) << "the usual wait gives up";
    EXPECT_THAT(store.LastProblem(), HasSubstr("cannot save 'Progress'"));
    EXPECT_TRUE(store.Save("Progress", played, 6000)) << store.LastProblem();
    EXPECT_THAT(store.StoredText("Progress").value(), HasSubstr("\"Count\":13"));
}

TEST_F(SaveStoreTest, AnUncreatableFolderIsReportedAndPlayGoesOn) {
    // Folders cannot be created under /proc, not even by root, so this fails whoever runs the
    // test.
    SaveStore store("/proc/no-such-folder/save.db");
    Progress record;
    EXPECT_EQ(store.Load("Progress", record).status, LoadStatus::Failed);
    EXPECT_FALSE(store.Save("Progress", record));
    // With no database to read, the caller's fallback comes back.
    EXPECT_EQ(store.GetInt("Volume", 7), 7);
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("cannot open the save database")));
}

TEST_F(SaveStoreTest, TheDatabaseUsesWriteAheadLogging) {
    // The store must have set up the file first: opening a missing one would create an empty
    // database in SQLite's default mode. Write-ahead logging is recorded in the file, so a second
    // connection reports it as well.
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
    // A record is stored beside the preferences to show at the end that clearing them leaves it
    // alone.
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
