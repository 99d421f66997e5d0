#pragma once
// The save store: one SQLite database in the data folder (WAL journal). A record is kept
// under its key as one JSON object with every field under its declared name; every save
// is one transaction, so a record is never half-written. Preferences live in a table of
// their own.
//
// Nothing stored is ever lost to a fault: a record that cannot be read is copied aside
// under a side key ("<key>.unreadable.<UTC time>") before anything can overwrite it, and
// a key whose load failed (database missing, locked, damaged) has whatever is stored
// under it set aside in the same transaction as its next save.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

struct sqlite3;

namespace engine {

enum class LoadStatus {
    Absent,   // no record under the key; the record keeps its values
    Loaded,   // read; fields the stored record lacks keep their values
    Damaged,  // stored but not wholly readable: what could be read was, the rest kept; set aside
    Failed,   // the store could not be read; the record keeps its values
};

struct LoadResult {
    LoadStatus status = LoadStatus::Absent;
    std::string message;  // why, for Damaged and Failed
    std::string sideKey;  // where the stored value was copied, for Damaged
};

class SaveStore final : public IEngineSystem {
public:
    explicit SaveStore(std::string databasePath);  // opened on first use
    ~SaveStore() override;

    static SaveStore& Default();  // the running engine's store in its data folder
    static constexpr const char* FILE_NAME = "save.db";

    const std::string& DatabasePath() const { return _path; }
    bool IsAvailable();  // the database is open (opens it if it is not yet)

    // Records under keys.
    template <class T>
    LoadResult Load(std::string_view key, T& record) {
        detail::MemberStructField<T> fields(record);
        return LoadFields(key, fields);
    }
    template <class T>
    bool Save(std::string_view key, T& record) {
        detail::MemberStructField<T> fields(record);
        return SaveFields(key, fields);
    }
    LoadResult LoadFields(std::string_view key, StructField& record);
    bool SaveFields(std::string_view key, StructField& record);  // false (and logged) on failure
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
    bool Open();
    void Close();
    bool Execute(const char* sql);
    void Report(const std::string& problem);
    std::string SideKey(std::string_view key);
    bool CopyAside(std::string_view key, std::string_view sideKey);
    template <class T>
    void SetPreference(std::string_view key, const T& value);
    template <class T>
    std::optional<T> GetPreference(std::string_view key);

    std::string _path;
    sqlite3* _db = nullptr;
    std::string _lastReported;      // a repeated failure is reported once
    std::set<std::string> _unsure;  // keys whose stored value was not read safely
};

}  // namespace engine
