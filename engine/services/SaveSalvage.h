#pragma once
// What can still be read from a damaged save database, copied into the fresh one that
// replaces it, so a player keeps the progress an unhurt part of the file still holds.

#include <string>
#include <vector>

struct sqlite3;

namespace engine {

struct Salvaged {
    std::vector<std::string> recordKeys;  // in key order
    size_t preferences = 0;
};

// Reads the records and preferences of the damaged database (`readOnlyUri` opens it
// read-only, so the kept file stays as it was) and writes them into `fresh`, an empty store
// of ours. Rows before and after a damaged page are read; the rows on it are lost.
Salvaged SalvageInto(sqlite3* fresh, const std::string& readOnlyUri);

// " and kept the 2 records and 1 preference that could still be read (A, B)", or "" when
// nothing was.
std::string DescribeSalvage(const Salvaged& salvaged);

}  // namespace engine
