#include "engine/services/SaveStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/FieldJson.h"

namespace engine {

namespace {

constexpr int BUSY_TIMEOUT_MS = 250;  // another process holding a write lock briefly

// One prepared statement, finalized on scope exit.
class Statement {
public:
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

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

SaveStore::SaveStore(std::string databasePath) : _path(std::move(databasePath)) {}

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

bool SaveStore::Open() {
    if (_db != nullptr) return true;
    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Report(fmt::format("cannot open the save database {}: {}", _path,
                           _db != nullptr ? sqlite3_errmsg(_db) : "out of memory"));
        Close();
        return false;
    }
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    // The first statements read the file: a damaged or foreign file fails here and is
    // left exactly as it is.
    if (!Execute("PRAGMA journal_mode=WAL") ||
        !Execute("CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY, value TEXT NOT NULL, "
                 "saved_at TEXT NOT NULL)") ||
        !Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)")) {
        Report(fmt::format("cannot use the save database {}: {}", _path, sqlite3_errmsg(_db)));
        Close();
        return false;
    }
    _lastReported.clear();
    return true;
}

void SaveStore::Close() {
    if (_db != nullptr) sqlite3_close(_db);
    _db = nullptr;
}

bool SaveStore::Execute(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SaveStore::Report(const std::string& problem) {
    if (problem == _lastReported) return;
    _lastReported = problem;
    Log::Warning("SaveStore: " + problem);
}

LoadResult SaveStore::LoadFields(std::string_view key, StructField& record) {
    LoadResult result;
    const std::string name(key);
    if (!Open()) {
        _unsure.insert(name);
        return {LoadStatus::Failed, "the save database cannot be opened", ""};
    }
    Statement select(_db, "SELECT value FROM records WHERE key = ?1");
    const int step = select.Bind(1, key).Step();
    if (step == SQLITE_DONE) return result;
    if (step != SQLITE_ROW) {
        _unsure.insert(name);
        result = {LoadStatus::Failed, fmt::format("cannot read '{}': {}", name, sqlite3_errmsg(_db)), ""};
        Report(result.message);
        return result;
    }
    const std::string text = select.Text(0);
    const FieldReadReport read = ReadFieldsJson(text, record);
    if (read.Clean()) {
        _unsure.erase(name);
        result.status = LoadStatus::Loaded;
        return result;
    }
    result.status = LoadStatus::Damaged;
    result.message = read.parsed
                         ? fmt::format("'{}' has unreadable fields: {}", name, fmt::join(read.problems, "; "))
                         : fmt::format("'{}' is not a readable record", name);
    result.sideKey = SideKey(key);
    if (CopyAside(key, result.sideKey)) {
        _unsure.erase(name);
    } else {
        _unsure.insert(name);  // the next save tries again first
        result.sideKey.clear();
    }
    return result;
}

std::string SaveStore::SideKey(std::string_view key) {
    const std::string base = fmt::format("{}.unreadable.{}", key, UtcStamp());
    std::string candidate = base;
    for (int n = 2; HasKey(candidate); ++n)
        candidate = fmt::format("{}.{}", base, n);
    return candidate;
}

bool SaveStore::CopyAside(std::string_view key, std::string_view sideKey) {
    Statement copy(
        _db,
        "INSERT INTO records (key, value, saved_at) SELECT ?2, value, saved_at FROM records WHERE key = ?1");
    if (copy.Bind(1, key).Bind(2, sideKey).Step() != SQLITE_DONE) {
        Report(fmt::format("cannot set '{}' aside: {}", key, sqlite3_errmsg(_db)));
        return false;
    }
    return true;
}

bool SaveStore::SaveFields(std::string_view key, StructField& record) {
    const std::string name(key);
    if (!Open()) return false;
    const std::string text = WriteFieldsJson(record);
    if (!Execute("BEGIN IMMEDIATE")) {
        Report(fmt::format("cannot save '{}': {}", name, sqlite3_errmsg(_db)));
        return false;
    }
    bool ok = true;
    std::string sideKey;
    if (_unsure.contains(name) && HasKey(key)) {
        sideKey = SideKey(key);
        ok = CopyAside(key, sideKey);
    }
    if (ok) {
        Statement upsert(
            _db,
            "INSERT INTO records (key, value, saved_at) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value, saved_at = excluded.saved_at");
        ok = upsert.Bind(1, key).Bind(2, text).Bind(3, UtcStamp()).Step() == SQLITE_DONE;
    }
    if (ok) ok = Execute("COMMIT");
    if (!ok) {
        Report(fmt::format("cannot save '{}': {}", name, sqlite3_errmsg(_db)));
        Execute("ROLLBACK");
        return false;
    }
    if (!sideKey.empty())
        Log::Warning(fmt::format("SaveStore: the earlier '{}' was kept as '{}'", name, sideKey));
    _unsure.erase(name);
    return true;
}

bool SaveStore::Delete(std::string_view key) {
    if (!Open()) return false;
    Statement remove(_db, "DELETE FROM records WHERE key = ?1");
    if (remove.Bind(1, key).Step() != SQLITE_DONE) {
        Report(fmt::format("cannot delete '{}': {}", key, sqlite3_errmsg(_db)));
        return false;
    }
    _unsure.erase(std::string(key));
    return true;
}

bool SaveStore::HasKey(std::string_view key) {
    if (!Open()) return false;
    Statement select(_db, "SELECT 1 FROM records WHERE key = ?1");
    return select.Bind(1, key).Step() == SQLITE_ROW;
}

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
    if (!Open()) return;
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
    return GetPreference<std::string>(key).value_or(std::string(fallback));
}

bool SaveStore::HasPreference(std::string_view key) {
    if (!Open()) return false;
    Statement select(_db, "SELECT 1 FROM preferences WHERE key = ?1");
    return select.Bind(1, key).Step() == SQLITE_ROW;
}

void SaveStore::DeletePreference(std::string_view key) {
    if (!Open()) return;
    Statement remove(_db, "DELETE FROM preferences WHERE key = ?1");
    remove.Bind(1, key).Step();
}

void SaveStore::DeleteAllPreferences() {
    if (Open() && !Execute("DELETE FROM preferences"))
        Report(fmt::format("cannot clear the preferences: {}", sqlite3_errmsg(_db)));
}

}  // namespace engine
