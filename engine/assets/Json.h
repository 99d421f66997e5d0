#pragma once
// Content files as read-only JSON trees.
//
// A document is parsed in one pass into a few large blocks: no allocation per value, text
// copied once, lists and objects as arrays of their entries. An object's members are kept
// sorted by key (a key given twice keeps its last value), so walking one visits the keys
// in the same order every time and finding one is a binary search. Comments (// and /* */)
// are allowed, as in every content file; anything else that is not strict JSON is refused.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonValue {
public:
    enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, List, Object };
    struct Member;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBoolean() const { return _kind == Kind::Boolean; }
    bool IsNumber() const {
        return _kind == Kind::Integer || _kind == Kind::Unsigned || _kind == Kind::Float;
    }
    bool IsWholeNumber() const {
        return _kind == Kind::Integer || _kind == Kind::Unsigned;
    }                                                            // no point, no exponent
    bool IsUnsigned() const { return _kind == Kind::Unsigned; }  // a whole number without a sign
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsStructured() const { return IsList() || IsObject(); }

    bool Boolean() const { return _boolean; }
    double Number() const;    // any number, as a double
    int64_t Integer() const;  // a whole number (an unsigned one past the range wraps)
    uint64_t UnsignedInteger() const { return _unsigned; }
    std::string_view Text() const { return {_text, _size}; }
    std::string NumberText() const;  // a whole number in decimal

    size_t Size() const { return IsStructured() ? _size : 0; }  // entries of a list, members of an object
    bool Empty() const { return Size() == 0; }
    std::span<const JsonValue> Entries() const;  // of a list; empty otherwise
    std::span<const Member> Members() const;     // of an object, by key; empty otherwise
    const JsonValue& operator[](size_t index) const { return _entries[index]; }  // of a list
    const JsonValue* Find(std::string_view key) const;     // null when absent or not an object
    const Member* FindMember(std::string_view key) const;  // the same, as a member of Members()
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

private:
    friend class JsonParser;

    Kind _kind = Kind::Null;
    uint32_t _size = 0;  // text length, list entries or object members
    union {
        bool _boolean;
        int64_t _integer;
        uint64_t _unsigned = 0;
        double _float;
        const char* _text;
        const JsonValue* _entries;
        const Member* _members;
    };
};

struct JsonValue::Member {
    std::string_view key;
    JsonValue value;
};

// Owns a parsed tree; values and their text live as long as the document.
class JsonDocument {
public:
    // Throws ContentError "<file>: not valid JSON: <why, where>".
    static JsonDocument Parse(std::string_view text, const std::string& file);

    const JsonValue& Root() const { return _root; }

private:
    friend class JsonParser;

    JsonValue _root;
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
};

}  // namespace engine
