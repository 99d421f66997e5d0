#pragma once
// Stored records as JSON text, every field under its declared name. Reading is lenient:
// a missing field keeps its value, an unknown one is skipped, and a field of the wrong
// kind keeps its value and is reported. Internal to the services module.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct FieldReadReport {
    bool parsed = false;                // the text was a JSON object
    std::vector<std::string> problems;  // fields that could not be read, with why
    bool Clean() const { return parsed && problems.empty(); }
};

std::string WriteFieldsJson(StructField& record);
FieldReadReport ReadFieldsJson(std::string_view text, StructField& record);

}  // namespace engine
