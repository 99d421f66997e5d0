/*
 * Copies rows out of a damaged SQLite save into a fresh one and words the result for a log line.
 * Each table is read from both ends into a map by key, so a row met twice counts once. Writing
 * starts after both tables are read, in one transaction on the fresh database. The counts returned
 * describe what was committed, and DescribeSalvage turns them into the tail of a sentence.
 */
#include "engine/services/SaveSalvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <variant>

namespace engine {

namespace {

using Cell = std::variant<std::nullptr_t, int64_t, double, std::string>;
using Row = std::vector<Cell>;  // key first

// Keeps the stored kind of each value, so a preference saved as a number goes back as a number.
// Text and blobs both come out as strings.
Cell CellAt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return nullptr;
        default: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            return std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
    }
}

// Steps through a query until it ends or meets the damage, keeping the rows read by key.
void ReadUntilDamage(sqlite3* db, const std::string& sql, int columns, std::map<std::string, Row>& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < columns; ++i)
                row.push_back(CellAt(statement, i));
            // A row whose key is not text is skipped. emplace leaves an earlier row in place, so
            // the backward pass adds just what the forward pass missed.
            if (const auto* key = std::get_if<std::string>(&row[0])) rows.emplace(*key, std::move(row));
        }
    }
    sqlite3_finalize(statement);
}

// A table's readable rows: front to back up to a damaged page, then back to front up to it.
std::map<std::string, Row> ReadableRows(sqlite3* db, const char* table, const char* columns, int count) {
    std::map<std::string, Row> rows;
    // If rows 40 to 45 of 100 sit on a bad page, the first pass yields 1 to 39 and the second 100
    // down to 46. Ordering by rowid walks the table itself in either direction.
    for (const char* order : {"", " DESC"})
        ReadUntilDamage(db, fmt::format("SELECT {} FROM {} ORDER BY rowid{}", columns, table, order), count,
                        rows);
    return rows;
}

bool Insert(sqlite3* db, const char* sql, const Row& row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    for (size_t i = 0; i < row.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        // A null cell matches none of the branches; SQLite treats a parameter left unbound as
        // NULL.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int64_t>) sqlite3_bind_int64(statement, at, value);
                if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(statement, at, value);
                if constexpr (std::is_same_v<T, std::string>)
                    sqlite3_bind_text(statement, at, value.data(), static_cast<int>(value.size()),
                                      SQLITE_TRANSIENT);
            },
            row[i]);
    }
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

}  // namespace

Salvaged SalvageInto(sqlite3* fresh, const std::string& readOnlyUri) {
    Salvaged salvaged;
    sqlite3* damaged = nullptr;
    if (sqlite3_open_v2(readOnlyUri.c_str(), &damaged, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        const auto records = ReadableRows(damaged, "records", "key, value, saved_at", 3);
        const auto preferences = ReadableRows(damaged, "preferences", "key, value", 2);
        sqlite3_exec(fresh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [key, row] : records) {
            const bool text = std::holds_alternative<std::string>(row[1]);
            // A row the fresh table refuses, say for a null saved_at, is left out and the
            // transaction goes on with the next.
            if (text && Insert(fresh, "INSERT INTO records (key, value, saved_at) VALUES (?1, ?2, ?3)", row))
                salvaged.recordKeys.push_back(key);
        }
        for (const auto& [key, row] : preferences) {
            if (Insert(fresh, "INSERT INTO preferences (key, value) VALUES (?1, ?2)", row))
                ++salvaged.preferences;
        }
        if (sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(fresh, "ROLLBACK", nullptr, nullptr, nullptr);
            // Nothing was kept after a failed commit, so the report must not claim any rows.
            salvaged = {};
        }
    }
    // SQLite hands back a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(damaged);
    return salvaged;
}

std::string DescribeSalvage(const Salvaged& salvaged) {
    if (salvaged.recordKeys.empty() && salvaged.preferences == 0) return "";
    constexpr size_t NAMED = 5;  // a line, not a listing
    const auto& keys = salvaged.recordKeys;
    // Seven keys give the first five names followed by ", ...", while the count still says 7.
    const std::vector<std::string> named(keys.begin(), keys.begin() + std::min(keys.size(), NAMED));
    return fmt::format(
        " and kept the {} record{} and {} preference{} that could still be read{}", keys.size(),
        keys.size() == 1 ? "" : "s", salvaged.preferences, salvaged.preferences == 1 ? "" : "s",
        keys.empty() ? ""
                     : fmt::format(" ({}{})", fmt::join(named, ", "), keys.size() > NAMED ? ", ..." : ""));
}

}  // namespace engine
