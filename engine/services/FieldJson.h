#pragma once
// Stored records as JSON text, every field under its declared name. Reading is lenient:
// a missing field keeps its value, an unknown one is skipped and listed, and a field of
// the wrong kind keeps its value and is reported. Writing over an earlier stored form
// carries its unknown fields over (a newer build's fields survive an older build's save),
// except inside lists, whose elements have no lasting identity. Internal to the services
// module.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct FieldReadReport {
    bool parsed = false;                // the text was a JSON object
    std::vector<std::string> problems;  // fields that could not be read, with why
    std::vector<std::string> unknown;   // stored fields not declared, kept by a later write
    std::vector<std::string> dropped;   // stored fields not declared inside lists, not kept
    bool Clean() const { return parsed && problems.empty(); }
};

// `previous`: the stored form being replaced, whose unknown fields are kept; may be empty.
std::string WriteFieldsJson(StructField& record, std::string_view previous = {});
FieldReadReport ReadFieldsJson(std::string_view text, StructField& record);

}  // namespace engine
