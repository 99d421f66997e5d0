/*
 * Stores records as JSON text, and preferences as single values, in an SQLite file opened on first
 * use. Public calls go through Open(), which sorts a failure into damaged, read-only, busy or
 * unopenable and recovers where it can. Loading and saving share two sets of keys: _unread holds
 * records that could not be read, which a save must not replace, and _unsure holds damaged ones
 * not yet copied aside. LoadFields fills these sets and WriteRecord obeys them, so a record should
 * be loaded before it is saved. Problems go through Report, which logs each one once until a
 * writable opening succeeds.
 */
#include "engine/services/SaveStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/FieldJson.h"
#include "engine/services/SaveSalvage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// One prepared statement, finalized on scope exit.
class Statement {
public:
    // A failed prepare is kept in _status rather than thrown: the binds then do nothing and Step
    // returns that code, so callers check one result at the end.
    Statement(sqlite3* db, const char* sql) {
        _status = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return _status == SQLITE_OK; }
    Statement& Bind(int index, std::string_view text) {
        if (Ok())
            sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int32_t value) {
        if (Ok()) sqlite3_bind_int(_statement, index, value);
        return *this;
    }
    Statement& Bind(int index, double value) {
        if (Ok()) sqlite3_bind_double(_statement, index, value);
        return *this;
    }
    int Step() { return Ok() ? sqlite3_step(_statement) : _status; }
    // Valid while the statement stands on a row. The text is copied because SQLite's buffer goes
    // away with the next step or finalize.
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(_statement, column);
        return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
    }
    int Type(int column) const { return sqlite3_column_type(_statement, column); }
    int32_t Int(int column) const { return sqlite3_column_int(_statement, column); }
    double Double(int column) const { return sqlite3_column_double(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
    int _status = SQLITE_ERROR;
};

// Sixteen characters, all fit for a file name, and sorting as text is sorting by time. It is
// always UTC, so a change of time zone does not disturb the order.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The low byte of an SQLite code is its primary code and the rest gives detail: 517 & 0xff is 5,
// SQLITE_BUSY. The two tests below mask for the same reason.
bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// Codes that mean the file is not a usable database of ours, whatever is tried.
bool IsDamage(int code) {
    return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
}

// Codes that mean the file can be read but not written (a read-only file or folder).
bool IsNoWrite(int code) {
    return (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN ||
           (code & 0xff) == SQLITE_PERM;
}

// A path as an SQLite URI (for read-only opening modes).
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : fs::absolute(path).string()) {
        // These three have a meaning of their own in a URI: unescaped, a '#' or '?' in a folder
        // name would cut the path short. "a#b.db" becomes "a%23b.db".
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?" + query;
}

// The columns a table has, in order; empty when there is no such table.
std::vector<std::string> ColumnsOf(sqlite3* db, const char* table, int& code) {
    std::vector<std::string> columns;
    Statement info(db, fmt::format("PRAGMA table_info({})", table).c_str());
    while ((code = info.Step()) == SQLITE_ROW)
        columns.push_back(info.Text(1));
    // Running out of rows is the normal end, so callers can compare with SQLITE_OK. An empty list
    // with that code means the table does not exist.
    if (code == SQLITE_DONE) code = SQLITE_OK;
    return columns;
}

}  // namespace

SaveStore::SaveStore(std::string databasePath, int busyWaitMs)
    : _path(std::move(databasePath)), _waitMs(busyWaitMs) {}

SaveStore::~SaveStore() {
    Close();
}

SaveStore& SaveStore::Default() {
    SaveStore* store = Engine::Instance().GetSystem<SaveStore>();
    if (store == nullptr) throw std::logic_error("the running engine has no save store");
    return *store;
}

bool SaveStore::IsAvailable() {
    return Open();
}

bool SaveStore::IsReadOnly() {
    return Open() && _readOnly;
}

// Tries up to four openings: the normal one, a fresh file after moving a damaged one aside, then
// two read-only modes. _db is non-null on success and null on failure, which the first line relies
// on. A failed opening is tried again at the next call.
bool SaveStore::Open() {
    if (_db != nullptr) return true;
    std::string why;
    Opened opened = OpenAs(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
    if (opened == Opened::Damaged) {
        // The handle must be closed before the file is renamed and before OpenAs overwrites _db.
        Close();
        if (!MoveAside(why)) return false;
        // The second opening may overwrite why, and the warning needs the reason the old file was
        // rejected.
        const std::string damage = why;
        opened = OpenAs(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
        // Salvage needs the tables OpenAs has just created, so it runs only when the fresh file is
        // usable. If it is not, the warning still tells where the old file went, and the code
        // below deals with the new failure.
        const Salvaged salvaged =
            opened == Opened::Usable ? SalvageInto(_db, FileUri(_movedAside, "mode=ro")) : Salvaged{};
        Log::Warning(
            fmt::format("SaveStore: the save database {} cannot be used ({}); it was moved to {} and a "
                        "fresh one started{}",
                        _path, damage, _movedAside, DescribeSalvage(salvaged)));
    }
    if (opened == Opened::ReadOnly) {
        // Read what there is. A WAL database in a folder that cannot be written to has no
        // shared-memory file to make, so it is read as unchanging instead.
        Close();
        opened = OpenAs(FileUri(_path, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, why);
        if (opened != Opened::Usable) {
            Close();
            opened = OpenAs(FileUri(_path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, why);
        }
        if (opened == Opened::Usable) {
            _readOnly = true;
            Report(fmt::format("the save database {} is read-only: progress will not be saved", _path));
            return true;
        }
    }
    if (opened != Opened::Usable) {
        Close();
        Report(why);
        // LoadFields gives up at once during this second; other calls still try the store and wait
        // their turn.
        if (opened == Opened::Busy) _busyUntil = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        return false;
    }
    _readOnly = false;
    // A problem that comes back after this success is news again and may be logged once more.
    _reported.clear();
    return true;
}

// Sets _db even when it fails, since SQLite returns a handle carrying the error text; Open closes
// it. The target may be a plain path or a URI, so messages and the file test use _path.
SaveStore::Opened SaveStore::OpenAs(const std::string& target, int flags, std::string& why) {
    const int code = sqlite3_open_v2(target.c_str(), &_db, flags, nullptr);
    if (code != SQLITE_OK) {
        why = fmt::format("cannot open the save database {}: {}", _path,
                          _db != nullptr ? sqlite3_errmsg(_db) : "out of memory");
        std::error_code error;
        // The same code comes back for a file that may not be written and for one that cannot be
        // created. Only an existing file is worth a read-only attempt.
        return IsNoWrite(code) && fs::is_regular_file(_path, error) ? Opened::ReadOnly : Opened::Unopenable;
    }
    sqlite3_busy_timeout(_db, _waitMs);
    const Opened verified = Verify(why);
    // A read-only opening ends here, as the statements below write.
    if (verified != Opened::Usable || (flags & SQLITE_OPEN_READONLY) != 0) return verified;
    // SQLite quietly falls back to reading when a file is write-protected, so a successful open
    // does not prove that saving works.
    if (sqlite3_db_readonly(_db, "main") == 1) return Opened::ReadOnly;
    // Column names and their order must match the lists in Verify. If they differ, the next launch
    // takes a store made here for a foreign file and moves it aside.
    for (const char* sql : {"PRAGMA journal_mode=WAL",
                            "CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY, value TEXT NOT NULL, "
                            "saved_at TEXT NOT NULL)",
                            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)"}) {
        const int step = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (step == SQLITE_OK) continue;
        why = fmt::format("cannot use the save database {}: {}", _path, sqlite3_errmsg(_db));
        return IsNoWrite(step) ? Opened::ReadOnly : IsBusy(step) ? Opened::Busy : Opened::Unopenable;
    }
    return Opened::Usable;
}

// Reading comes first: a damaged or foreign file is found here, before anything is written.
SaveStore::Opened SaveStore::Verify(std::string& why) {
    // Turns an SQLite code into an outcome and its message. Damage gets the bare SQLite text
    // because Open wraps it in a sentence that already names the file; the other messages are
    // reported as they are.
    const auto failed = [&](int code) {
        why = fmt::format("cannot use the save database {}: {}", _path, sqlite3_errmsg(_db));
        if (IsDamage(code)) {
            why = sqlite3_errmsg(_db);
            return Opened::Damaged;
        }
        if (IsBusy(code)) {
            why = fmt::format("the save database {} stayed busy for {} s (another program holds it): {}",
                              _path, _waitMs / 1000.0, sqlite3_errmsg(_db));
            return Opened::Busy;
        }
        return IsNoWrite(code) ? Opened::ReadOnly : Opened::Unopenable;
    };
    std::vector<std::string> problems;
    int code = SQLITE_OK;
    {
        Statement check(_db, "PRAGMA integrity_check(3)");
        while ((code = check.Step()) == SQLITE_ROW)
            problems.push_back(check.Text(0));
    }
    if (code != SQLITE_DONE) return failed(code);
    // A sound file gives exactly one row, "ok"; otherwise the rows are the problems found, at most
    // three.
    if (problems != std::vector<std::string>{"ok"}) {
        why = fmt::format("it fails the integrity check: {}", fmt::join(problems, "; "));
        std::replace(why.begin(), why.end(), '\n', ' ');  // one line
        return Opened::Damaged;
    }
    struct Table {
        const char* name;
        std::vector<std::string> columns;
    };
    for (const Table& table :
         {Table{"records", {"key", "value", "saved_at"}}, Table{"preferences", {"key", "value"}}}) {
        const std::vector<std::string> columns = ColumnsOf(_db, table.name, code);
        if (code != SQLITE_OK) return failed(code);
        // A missing table passes, since a new file has none and OpenAs creates them. An existing
        // table must have exactly these columns in this order.
        if (!columns.empty() && columns != table.columns) {
            why = fmt::format("its {} table has the columns ({}) instead of ({})", table.name,
                              fmt::join(columns, ", "), fmt::join(table.columns, ", "));
            return Opened::Damaged;
        }
    }
    return Opened::Usable;
}

// Renames within the same folder, so no data is copied. "save.db" becomes
// "save.damaged.<stamp>.db", and a second one in the same second gets ".2" before the extension.
// On failure the problem is reported and the original stays where it was.
bool SaveStore::MoveAside(const std::string& why) {
    const fs::path original(_path);
    const auto asideName = [&](int n) {
        return original.parent_path() / fmt::format("{}.damaged.{}{}{}", original.stem().string(), UtcStamp(),
                                                    n > 1 ? fmt::format(".{}", n) : "",
                                                    original.extension().string());
    };
    std::error_code error;
    fs::path aside = asideName(1);
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = asideName(n);
    fs::rename(original, aside, error);
    if (error) {
        Report(
            fmt::format("the save database {} cannot be used ({}) and cannot be moved aside ({}): "
                        "progress will not be saved",
                        _path, why, error.message()));
        return false;
    }
    // The write-ahead log belongs with it: it may hold saves not yet in the main file.
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds a log by the database's name plus the suffix, so the log takes the new name
        // too. Salvage can then read it, and the fresh database does not meet a log that is not
        // its own.
        const std::string side = _path + suffix;
        if (fs::exists(side, error)) fs::rename(side, aside.string() + suffix, error);
    }
    _movedAside = aside.string();
    return true;
}

void SaveStore::Close() {
    if (_db != nullptr) sqlite3_close(_db);
    _db = nullptr;
}

// Needs an open database: _db is used unchecked, so call Open first.
bool SaveStore::Execute(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SaveStore::Writable() {
    if (!_readOnly) return true;
    Report(fmt::format("the save database {} is read-only: progress will not be saved", _path));
    return false;
}

void SaveStore::SetWait(int waitMs) {
    _waitMs = waitMs;
    if (_db != nullptr) sqlite3_busy_timeout(_db, waitMs);
}

// The latest problem is remembered even when it was logged before, because LoadFields returns it
// as the message when the store cannot be opened.
void SaveStore::Report(const std::string& problem) {
    _lastProblem = problem;
    if (!_reported.insert(problem).second) return;
    Log::Warning("SaveStore: " + problem);
}

// Tells four cases apart: store or row unreadable (Failed), no such record (the result as
// constructed), read in full (Loaded) and read in part or not at all (Damaged). The two key sets
// are updated on the way, and they decide what a later save of this key may do.
LoadResult SaveStore::LoadFields(std::string_view key, StructField& record) {
    LoadResult result;
    const std::string name(key);
    // Loads one after another at start-up wait for a busy store once, not each in turn.
    const bool justBusy = _db == nullptr && std::chrono::steady_clock::now() < _busyUntil;
    if (justBusy || !Open()) {
        // The stored value is unknown rather than absent, so WriteRecord will refuse to replace it
        // until a load gets through or the record is deleted.
        _unread.insert(name);
        result.status = LoadStatus::Failed;
        result.message = _lastProblem;
        return result;
    }
    Statement select(_db, "SELECT value FROM records WHERE key = ?1");
    const int step = select.Bind(1, key).Step();
    if (step == SQLITE_DONE) {
        _unread.erase(name);
        return result;
    }
    if (step != SQLITE_ROW) {
        _unread.insert(name);
        result.status = LoadStatus::Failed;
        result.message = fmt::format("cannot read '{}': {}", name, sqlite3_errmsg(_db));
        Report(result.message);
        return result;
    }
    // The row was read, even if its content proves damaged. From here the copy aside, not a
    // refusal to save, protects the old value.
    _unread.erase(name);
    const FieldReadReport read = ReadFieldsJson(select.Text(0), record);
    result.unknownFields = read.unknown;
    result.droppedFields = read.dropped;
    if (read.Clean()) {
        _unsure.erase(name);
        result.status = LoadStatus::Loaded;
        return result;
    }
    result.status = LoadStatus::Damaged;
    result.message = read.parsed
                         ? fmt::format("'{}' has unreadable fields: {}", name, fmt::join(read.problems, "; "))
                         : fmt::format("'{}' is not a readable record", name);
    if (_readOnly) return result;  // nothing can overwrite it
    result.sideKey = CopyAside(key);
    if (result.sideKey.empty()) {
        _unsure.insert(name);  // the next save tries again first
    } else {
        _unsure.erase(name);
    }
    return result;
}

// Adds ".2", ".3" and so on while the name is taken, so two copies made within one second do not
// collide.
std::string SaveStore::SideKey(std::string_view key) {
    const std::string base = fmt::format("{}.unreadable.{}", key, UtcStamp());
    std::string candidate = base;
    for (int n = 2; HasKey(candidate); ++n)
        candidate = fmt::format("{}.{}", base, n);
    return candidate;
}

// Returns the key holding the copy, new or found, or "" when none could be made. The damaged
// record itself stays under its own key.
std::string SaveStore::CopyAside(std::string_view key) {
    // A value kept aside once is not kept again: a damaged record nobody saves over is
    // read on every launch.
    const std::string prefix = fmt::format("{}.unreadable.", key);
    // Looks for a copy with this prefix and the very same value. Comparing with substr keeps '%'
    // and '_' in a key literal, where LIKE would treat them as wildcards.
    Statement kept(_db,
                   "SELECT side.key FROM records AS side JOIN records AS main ON main.key = ?1 "
                   "WHERE substr(side.key, 1, length(?2)) = ?2 AND side.value = main.value "
                   "ORDER BY side.key LIMIT 1");
    if (kept.Bind(1, key).Bind(2, prefix).Step() == SQLITE_ROW) return kept.Text(0);
    const std::string sideKey = SideKey(key);
    Statement copy(
        _db,
        "INSERT INTO records (key, value, saved_at) SELECT ?2, value, saved_at FROM records WHERE key = ?1");
    if (copy.Bind(1, key).Bind(2, sideKey).Step() != SQLITE_DONE) {
        Report(fmt::format("cannot set '{}' aside: {}", key, sqlite3_errmsg(_db)));
        return "";
    }
    return sideKey;
}

bool SaveStore::SaveFields(std::string_view key, StructField& record, int busyWaitMs) {
    const int usualWait = _waitMs;
    // The wait is set before Open, so it covers opening as well as the write lock. The usual wait
    // is put back whether or not the save worked.
    if (busyWaitMs > 0) SetWait(busyWaitMs);
    const bool saved = Open() && Writable() && WriteRecord(key, record);
    SetWait(usualWait);
    return saved;
}

bool SaveStore::WriteRecord(std::string_view key, StructField& record) {
    const std::string name(key);
    // Takes the write lock before the stored value is read. With a plain BEGIN another program
    // could change the record between the read and the write.
    if (!Execute("BEGIN IMMEDIATE")) {
        Report(fmt::format("cannot save '{}': {}", name, sqlite3_errmsg(_db)));
        return false;
    }
    std::optional<std::string> stored;
    bool ok = true;
    {
        Statement select(_db, "SELECT value FROM records WHERE key = ?1");
        const int step = select.Bind(1, key).Step();
        if (step == SQLITE_ROW) stored = select.Text(0);
        ok = step == SQLITE_ROW || step == SQLITE_DONE;
    }
    // Without a stored row there is nothing to lose, and the save goes ahead even for a key that
    // failed to load.
    if (ok && stored && _unread.contains(name)) {
        Execute("ROLLBACK");
        Report(
            fmt::format("'{}' could not be read when the game started, so it is not saved over: "
                        "this run's progress will not be saved",
                        name));
        return false;
    }
    std::string sideKey;
    if (ok && stored && _unsure.contains(name)) {
        // The copy is part of this transaction: if the save fails later, the copy is rolled back
        // with it and the key stays in _unsure. If no copy can be made, the record is not written.
        sideKey = CopyAside(key);
        ok = !sideKey.empty();
    }
    // The stored text goes in as well as the record, and a first save passes "". When an earlier
    // step failed, the empty value is not written, as each step below checks ok.
    const std::string value = ok ? WriteFieldsJson(record, stored.value_or("")) : std::string();
    // A record saved as it is stored writes nothing: a run that changed no progress never
    // waits for the disk to sync.
    if (ok && sideKey.empty() && stored == value) {
        Execute("ROLLBACK");
        _unsure.erase(name);
        _unread.erase(name);
        return true;
    }
    if (ok) {
        Statement upsert(
            _db,
            "INSERT INTO records (key, value, saved_at) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value, saved_at = excluded.saved_at");
        ok = upsert.Bind(1, key).Bind(2, value).Bind(3, UtcStamp()).Step() == SQLITE_DONE;
    }
    if (ok) ok = Execute("COMMIT");
    if (!ok) {
        // Reported before the rollback, which would replace SQLite's error text.
        Report(fmt::format("cannot save '{}': {}", name, sqlite3_errmsg(_db)));
        Execute("ROLLBACK");
        return false;
    }
    // Logged after the commit, when the copy is certain to be there.
    if (!sideKey.empty())
        Log::Warning(fmt::format("SaveStore: the earlier '{}' was kept as '{}'", name, sideKey));
    _unsure.erase(name);
    _unread.erase(name);
    return true;
}

// Deleting a key that has no record succeeds too. Both marks are cleared because nothing is left
// to protect, so the next save of this key is free to write.
bool SaveStore::Delete(std::string_view key) {
    if (!Open() || !Writable()) return false;
    Statement remove(_db, "DELETE FROM records WHERE key = ?1");
    if (remove.Bind(1, key).Step() != SQLITE_DONE) {
        Report(fmt::format("cannot delete '{}': {}", key, sqlite3_errmsg(_db)));
        return false;
    }
    _unsure.erase(std::string(key));
    _unread.erase(std::string(key));
    return true;
}

bool SaveStore::HasKey(std::string_view key) {
    if (!Open()) return false;
    Statement select(_db, "SELECT 1 FROM records WHERE key = ?1");
    return select.Bind(1, key).Step() == SQLITE_ROW;
}

// The raw JSON text, without parsing it or touching the key sets. No store, no row and a failed
// read all give nullopt.
std::optional<std::string> SaveStore::StoredText(std::string_view key) {
    if (!Open()) return std::nullopt;
    Statement select(_db, "SELECT value FROM records WHERE key = ?1");
    if (select.Bind(1, key).Step() != SQLITE_ROW) return std::nullopt;
    return select.Text(0);
}

std::vector<std::string> SaveStore::Keys() {
    std::vector<std::string> keys;
    if (!Open()) return keys;
    Statement select(_db, "SELECT key FROM records ORDER BY key");
    while (select.Step() == SQLITE_ROW)
        keys.push_back(select.Text(0));
    return keys;
}

template <class T>
void SaveStore::SetPreference(std::string_view key, const T& value) {
    if (!Open() || !Writable()) return;
    Statement upsert(_db,
                     "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (upsert.Bind(1, key).Bind(2, value).Step() != SQLITE_DONE)
        Report(fmt::format("cannot set the preference '{}': {}", key, sqlite3_errmsg(_db)));
}

template <class T>
std::optional<T> SaveStore::GetPreference(std::string_view key) {
    if (!Open()) return std::nullopt;
    Statement select(_db, "SELECT value FROM preferences WHERE key = ?1");
    if (select.Bind(1, key).Step() != SQLITE_ROW) return std::nullopt;
    // The value column has no declared type, so SQLite keeps the kind that was bound. An integer
    // can be read as a float, but a float read as an integer counts as absent: after SetFloat 2.0,
    // GetInt returns the fallback.
    const int type = select.Type(0);
    if constexpr (std::is_same_v<T, int32_t>) {
        if (type == SQLITE_INTEGER) return select.Int(0);
    } else if constexpr (std::is_same_v<T, double>) {
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) return select.Double(0);
    } else {
        if (type == SQLITE_TEXT) return select.Text(0);
    }
    return std::nullopt;  // stored as another kind: treated as absent
}

void SaveStore::SetInt(std::string_view key, int32_t value) {
    SetPreference(key, value);
}
void SaveStore::SetFloat(std::string_view key, float value) {
    // Every float fits a double exactly, so GetFloat narrows back to the same number.
    SetPreference(key, static_cast<double>(value));
}
void SaveStore::SetString(std::string_view key, std::string_view value) {
    SetPreference(key, value);
}
int32_t SaveStore::GetInt(std::string_view key, int32_t fallback) {
    return GetPreference<int32_t>(key).value_or(fallback);
}
float SaveStore::GetFloat(std::string_view key, float fallback) {
    const std::optional<double> value = GetPreference<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}
std::string SaveStore::GetString(std::string_view key, std::string_view fallback) {
    // The fallback covers a missing key, another kind and an unavailable store alike.
    // HasPreference tells whether the key exists, whatever its kind.
    return GetPreference<std::string>(key).value_or(std::string(fallback));
}

bool SaveStore::HasPreference(std::string_view key) {
    if (!Open()) return false;
    Statement select(_db, "SELECT 1 FROM preferences WHERE key = ?1");
    return select.Bind(1, key).Step() == SQLITE_ROW;
}

void SaveStore::DeletePreference(std::string_view key) {
    if (!Open() || !Writable()) return;
    Statement remove(_db, "DELETE FROM preferences WHERE key = ?1");
    remove.Bind(1, key).Step();
}

// Records are in another table and stay. A store that cannot be opened or written has already
// reported why, so only a failed delete is reported here.
void SaveStore::DeleteAllPreferences() {
    if (Open() && Writable() && !Execute("DELETE FROM preferences"))
        Report(fmt::format("cannot clear the preferences: {}", sqlite3_errmsg(_db)));
}

}  // namespace engine
