#pragma once
// Shared by the settings records: loading one by resource name, and the checks their
// lookups rely on.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/Record.h"

namespace game {

// The record of that resource name, or null when the build lacks it; throws ContentError
// when it is broken or is a record of another kind.
template <class T>
T* LoadSettingRecord(const std::string& resourceName) {
    if (T* record = engine::Resources::Load<T>(resourceName)) return record;
    if (const auto* other = engine::Resources::Load<engine::Record>(resourceName)) {
        throw engine::ContentError("settings/" + resourceName + ".json: holds a " +
                                   std::string(other->TypeName()) + ", not a " + std::string(T::TYPE_NAME));
    }
    return nullptr;
}

// Lookups fall back to the first row, so a list they search must not be empty.
template <class Row>
void RequireRows(const std::vector<Row>& rows, std::string_view recordField) {
    if (rows.empty()) throw engine::ContentError(std::string(recordField) + ": needs at least one row");
}

// The first row that matches, else the first row; an empty list is out of range.
template <class Row, class Match>
const Row& FirstMatchOrFirst(const std::vector<Row>& rows, Match&& matches) {
    if (rows.empty()) throw std::out_of_range("lookup on an empty settings list");
    for (const Row& row : rows) {
        if (matches(row)) return row;
    }
    return rows.front();
}

}  // namespace game
