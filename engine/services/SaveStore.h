#pragma once
// The save store: one SQLite database in the data folder (WAL journal). A record is kept
// under its key as one JSON object with every field under its declared name; every save
// is one transaction, so a record is never half-written, and a save of what is stored
// already writes nothing. Preferences live in a table of their own.
//
// Nothing stored is ever lost to a fault:
// - a record that cannot be read whole is copied aside under a side key
//   ("<key>.unreadable.<UTC time>", once per distinct value) before anything can
//   overwrite it;
// - a key whose load failed (database busy past the wait, unopenable) is never saved
//   over while a value is stored under it: that run plays without saving it;
// - a busy database is waited for (BUSY_WAIT_MS, longer for a save given more time);
// - a read-only database is read, and every write is refused with one message;
// - a file that is not a database, fails SQLite's integrity check or has tables of
//   other columns is moved aside whole ("save.damaged.<UTC time>.db") and a fresh
//   database started, with a message saying where the old file went;
// - stored fields this build does not declare are written back as they were.

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Fields.h"

struct sqlite3;

namespace engine {

enum class LoadStatus {
    Absent,   // no record under the key; the record keeps its values
    Loaded,   // read; fields the stored record lacks keep their values
    Damaged,  // stored but not wholly readable: what could be read was, the rest kept; set aside
    Failed,   // the store could not be read; the record keeps its values and is not saved over
              // a stored one
};

struct LoadResult {
    LoadStatus status = LoadStatus::Absent;
    std::string message;                     // why, for Damaged and Failed
    std::string sideKey;                     // where the stored value was copied, for Damaged
    std::vector<std::string> unknownFields;  // stored, not declared, and written back
    std::vector<std::string> droppedFields;  // stored, not declared, inside lists: not kept
};

class SaveStore final : public IEngineSystem {
public:
    static constexpr const char* FILE_NAME = "save.db";
    static constexpr int BUSY_WAIT_MS = 2000;       // another process holding a lock for a moment
    static constexpr int LONG_BUSY_WAIT_MS = 8000;  // the last save of a run

    explicit SaveStore(std::string databasePath, int busyWaitMs = BUSY_WAIT_MS);  // opened on first use
    ~SaveStore() override;

    static SaveStore& Default();  // the running engine's store in its data folder

    const std::string& DatabasePath() const { return _path; }
    bool IsAvailable();  // the database is open (opens it if it is not yet)
    bool IsReadOnly();   // open for reading only: every write is refused
    // The last problem met, reported or not (a repeated problem is logged once).
    const std::string& LastProblem() const { return _lastProblem; }
    // Where a damaged database was moved this run; empty when none was.
    const std::string& MovedAsidePath() const { return _movedAside; }

    // Records under keys.
    template <class T>
    LoadResult Load(std::string_view key, T& record) {
        detail::MemberStructField<T> fields(record);
        return LoadFields(key, fields);
    }
    template <class T>
    bool Save(std::string_view key, T& record, int busyWaitMs = 0) {
        detail::MemberStructField<T> fields(record);
        return SaveFields(key, fields, busyWaitMs);
    }
    LoadResult LoadFields(std::string_view key, StructField& record);
    // False (and logged) on failure; `busyWaitMs` 0 waits the store's usual time.
    bool SaveFields(std::string_view key, StructField& record, int busyWaitMs = 0);
    bool Delete(std::string_view key);
    bool HasKey(std::string_view key);
    std::optional<std::string> StoredText(std::string_view key);  // the raw stored JSON
    std::vector<std::string> Keys();                              // in key order

    // Preferences: small typed values under keys.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int32_t GetInt(std::string_view key, int32_t fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0.0f);
    std::string GetString(std::string_view key, std::string_view fallback = "");
    bool HasPreference(std::string_view key);
    void DeletePreference(std::string_view key);
    void DeleteAllPreferences();  // "clear all"

private:
    enum class Opened { Usable, ReadOnly, Busy, Damaged, Unopenable };

    bool Open();
    Opened OpenAs(const std::string& target, int flags, std::string& why);
    Opened Verify(std::string& why);
    bool MoveAside(const std::string& why);
    void Close();
    bool Execute(const char* sql);
    bool Writable();
    void SetWait(int waitMs);
    bool WriteRecord(std::string_view key, StructField& record);
    void Report(const std::string& problem);
    std::string SideKey(std::string_view key);
    std::string CopyAside(std::string_view key);  // the side key holding the value; empty on failure
    template <class T>
    void SetPreference(std::string_view key, const T& value);
    template <class T>
    std::optional<T> GetPreference(std::string_view key);

    std::string _path;
    int _waitMs;                                       // the busy wait of the operation under way
    std::chrono::steady_clock::time_point _busyUntil;  // just found busy: no second wait yet
    sqlite3* _db = nullptr;
    bool _readOnly = false;
    std::string _movedAside;
    std::string _lastProblem;
    std::set<std::string> _reported;  // a repeated problem is reported once
    std::set<std::string> _unread;    // keys whose load failed: never saved over a stored value
    std::set<std::string> _unsure;    // damaged keys not yet set aside: the next save does it first
};

}  // namespace engine
