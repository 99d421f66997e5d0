#pragma once
// A settings-style record: authored data loaded once by resource name and shared
// read-only. Its fields are declared with VisitFields like a component's.

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

class Record : public Object {
public:
    virtual std::string_view TypeName() const = 0;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
    virtual void OnLoaded() {}  // after every field is read; may throw ContentError("Type._field: why")
};

#define CHOPPER_RECORD(Type)                             \
    static constexpr std::string_view TYPE_NAME = #Type; \
    std::string_view TypeName() const override {         \
        return TYPE_NAME;                                \
    }

}  // namespace engine
