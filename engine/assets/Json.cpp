/*
 * Turns JSON text into a tree of values and answers lookups on it. JsonDocument::Parse runs a
 * JsonParser, which moves one cursor forward through the text; scalars are finished on the spot,
 * while unfinished lists and objects wait on stacks until their closing bracket. Finished text and
 * entries are copied into blocks the document owns, and values hold plain pointers into those
 * blocks. The parser's steps report failure as a bare false, so a refused text is read a second
 * time by nlohmann::json just to word the error. FindMember depends on the order and the unique
 * keys that CloseObject leaves behind.
 */
#include "engine/assets/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"
#include "engine/core/Utf8.h"

namespace engine {

// Whole numbers beyond 2^53 may be rounded here, since a double cannot hold all of them. A value
// that is not a number gives 0.
double JsonValue::Number() const {
    switch (_kind) {
        case Kind::Integer:
            return static_cast<double>(_integer);
        case Kind::Unsigned:
            return static_cast<double>(_unsigned);
        case Kind::Float:
            return _float;
        default:
            return 0.0;
    }
}

// A Float loses its fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. A value that is not a
// number gives 0.
int64_t JsonValue::Integer() const {
    switch (_kind) {
        case Kind::Integer:
            return _integer;
        case Kind::Unsigned:
            return static_cast<int64_t>(_unsigned);
        case Kind::Float:
            return static_cast<int64_t>(_float);
        default:
            return 0;
    }
}

std::string JsonValue::NumberText() const {
    // Unsigned is printed from its own field because Integer() would wrap the upper half of the
    // range: 18446744073709551615 would come out as -1.
    return _kind == Kind::Unsigned ? std::to_string(_unsigned) : std::to_string(Integer());
}

std::span<const JsonValue> JsonValue::Entries() const {
    // The pointer shares a union with the numbers and the text, so the kind must be checked before
    // it is read.
    return IsList() ? std::span<const JsonValue>(_entries, _size) : std::span<const JsonValue>();
}

std::span<const JsonValue::Member> JsonValue::Members() const {
    return IsObject() ? std::span<const Member>(_members, _size) : std::span<const Member>();
}

const JsonValue::Member* JsonValue::FindMember(std::string_view key) const {
    const std::span<const Member> members = Members();
    // Most content objects hold a handful of members, which a scan that tells keys apart by
    // their length first goes through faster than a binary search of text comparisons.
    if (members.size() <= 8) {
        for (const Member& member : members) {
            if (member.key == key) return &member;
        }
        return nullptr;
    }
    // The search lands on the first key not less than the wanted one, which may be a different key
    // or the end, so both are checked before the member is returned.
    const auto found =
        std::lower_bound(members.begin(), members.end(), key,
                         [](const Member& member, std::string_view k) { return member.key < k; });
    return found != members.end() && found->key == key ? &*found : nullptr;
}

// An absent key gives a null pointer, while a key whose value is JSON null gives a pointer to a
// value of kind Null; callers must tell the two apart. The pointer leads into the document's
// memory and dies with it.
const JsonValue* JsonValue::Find(std::string_view key) const {
    const Member* member = FindMember(key);
    return member != nullptr ? &member->value : nullptr;
}

// One pass over the text without recursion: open lists and objects keep their entries on
// two shared stacks until they close, and are then copied, sized, into the document.
class JsonParser {
public:
    // The text is not copied, so it must outlive the parser. The finished tree does not need it,
    // because Store copies what is kept.
    JsonParser(std::string_view text, JsonDocument& document)
        : _begin(text.data()), _at(text.data()), _end(text.data() + text.size()), _document(document) {}

    // Each round of the outer loop reads one value or opens one container; the inner loop then
    // places finished values. For {"a":[1,2]}, the brace opens an object and pushes member a, the
    // bracket opens a list, 1 and 2 land on _values, the closing bracket turns them into a list
    // value placed in a, and the closing brace yields the root.
    bool Parse(JsonValue& root) {
        if (_at != _end && static_cast<unsigned char>(*_at) == 0xEF) {  // a byte order mark
            if (_end - _at < 3 || static_cast<unsigned char>(_at[1]) != 0xBB ||
                static_cast<unsigned char>(_at[2]) != 0xBF)
                return false;
            _at += 3;
        }
        JsonValue value;
        while (true) {
            // A value must follow here, so empty text fails. In "[1,]" the closing bracket is
            // taken for a scalar and refused by ReadNumber.
            if (!SkipSpace() || AtEnd()) return false;
            const char c = *_at;
            if (c == '[' || c == '{') {
                ++_at;
                const bool object = c == '{';
                if (!SkipSpace() || AtEnd()) return false;
                // An empty container is closed at once, without entering _open, because the path
                // below expects a first key or value. Passing the current stack size as the start
                // gives it zero entries.
                if (*_at == (object ? '}' : ']')) {
                    ++_at;
                    value = object ? CloseObject(_members.size()) : CloseList(_values.size());
                } else {
                    // The present stack height marks where this container's entries begin; entries
                    // of containers around it lie below that mark and must stay untouched when it
                    // closes.
                    _open.push_back({object, object ? _members.size() : _values.size()});
                    if (object && !ReadKey()) return false;
                    continue;
                }
            } else if (!ReadScalar(value)) {
                return false;
            }
            // Place the value, closing every container that ends after it.
            while (true) {
                // With nothing open, the value is the root, and only whitespace and comments may
                // follow it.
                if (_open.empty()) {
                    root = value;
                    return SkipSpace() && AtEnd();
                }
                const Open open = _open.back();
                if (open.object) {
                    // The top member is the one still waiting for its value: objects nested in
                    // that value have already taken their own members off the stack in
                    // CloseObject.
                    _members.back().value = value;
                } else {
                    _values.push_back(value);
                }
                if (!SkipSpace() || AtEnd()) return false;
                const char next = *_at++;
                if (next == ',') {
                    if (open.object && !ReadKey()) return false;
                    break;
                }
                if (next != (open.object ? '}' : ']')) return false;
                // The closed container becomes the current value, and the next round places it in
                // the container around it. In "[[1]]" the inner list is placed this way before the
                // outer one closes.
                value = open.object ? CloseObject(open.first) : CloseList(open.first);
                _open.pop_back();
            }
        }
    }

private:
    struct Open {
        bool object;
        size_t first;  // its first entry on the stack of values or of members
    };

    // A NUL byte where a token should start ends the text, as it does a C string.
    bool AtEnd() const { return _at == _end || *_at == '\0'; }

    // Whitespace and comments; false on a broken comment.
    bool SkipSpace() {
        // Stops at the first character that starts neither whitespace nor a comment. Reaching the
        // end also returns true, so callers test AtEnd() before they read a character.
        while (_at != _end) {
            const char c = *_at;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++_at;
                continue;
            }
            if (c != '/') return true;
            if (_end - _at < 2) return false;
            if (_at[1] == '/') {
                _at += 2;
                while (_at != _end && *_at != '\n' && *_at != '\r' && *_at != '\0')
                    ++_at;
                if (_at != _end) ++_at;
            } else if (_at[1] == '*') {
                _at += 2;
                while (true) {
                    if (_at == _end || *_at == '\0') return false;
                    if (*_at++ == '*' && _at != _end && *_at == '/') {
                        ++_at;
                        break;
                    }
                }
            } else {
                return false;
            }
        }
        return true;
    }

    // Leaves a member with a null value on top of _members; Parse fills it in once the value has
    // been read. A comma before a closing brace fails here, because a quote is required.
    bool ReadKey() {
        if (!SkipSpace() || AtEnd() || *_at != '"') return false;
        std::string_view key;
        if (!ReadText(key)) return false;
        if (!SkipSpace() || AtEnd() || *_at != ':') return false;
        ++_at;
        _members.push_back({key, JsonValue()});
        return true;
    }

    bool ReadScalar(JsonValue& value) {
        // Clears what the previous value left behind; the null case below relies on this, as it
        // sets nothing itself.
        value = JsonValue();
        switch (*_at) {
            case '"':
                value._kind = JsonValue::Kind::Text;
                {
                    std::string_view text;
                    if (!ReadText(text)) return false;
                    value._text = text.data();
                    value._size = static_cast<uint32_t>(text.size());
                }
                return true;
            case 't':
                value._kind = JsonValue::Kind::Boolean;
                value._boolean = true;
                return ReadWord("true");
            case 'f':
                value._kind = JsonValue::Kind::Boolean;
                value._boolean = false;
                return ReadWord("false");
            case 'n':
                return ReadWord("null");
            default:
                // Any other character ends up here too, and ReadNumber refuses what does not begin
                // with a digit or a minus followed by one.
                return ReadNumber(value);
        }
    }

    // Only the word's own length is compared. For "trueish" this succeeds, and Parse then refuses
    // the "i" because it is neither a comma nor a closing bracket.
    bool ReadWord(std::string_view word) {
        if (static_cast<size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word)
            return false;
        _at += word.size();
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Checks the JSON grammar by hand first, then converts exactly the characters between `start`
    // and `_at`. The resulting kind depends on spelling: 5 is Unsigned, -5 is Integer, and 5.0 and
    // 5e0 are Float.
    bool ReadNumber(JsonValue& value) {
        const char* start = _at;
        const bool negative = *_at == '-';
        if (negative) ++_at;
        if (_at == _end || !IsDigit(*_at)) return false;
        // A leading zero stands alone: "012" is read as 0, and the remaining "12" makes Parse
        // refuse the text.
        if (*_at == '0') {
            ++_at;
        } else {
            while (_at != _end && IsDigit(*_at))
                ++_at;
        }
        bool whole = true;
        if (_at != _end && *_at == '.') {
            whole = false;
            if (++_at == _end || !IsDigit(*_at)) return false;
            while (_at != _end && IsDigit(*_at))
                ++_at;
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            whole = false;
            if (++_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            if (_at == _end || !IsDigit(*_at)) return false;
            while (_at != _end && IsDigit(*_at))
                ++_at;
        }
        if (whole) {
            // A whole number past 64 bits is read as a double, like any other.
            if (negative) {
                int64_t number = 0;
                if (std::from_chars(start, _at, number).ec == std::errc()) {
                    value._kind = JsonValue::Kind::Integer;
                    value._integer = number;
                    return true;
                }
            } else {
                uint64_t number = 0;
                // 18446744073709551615 is the largest number kept exactly; one more fails here and
                // falls through to the double below.
                if (std::from_chars(start, _at, number).ec == std::errc()) {
                    value._kind = JsonValue::Kind::Unsigned;
                    value._unsigned = number;
                    return true;
                }
            }
        }
        double number = 0.0;
        if (std::from_chars(start, _at, number).ec != std::errc()) {
            // Out of range: strtod rounds a tiny number to zero, and a huge one to infinity.
            const std::string token(start, _at);
            number = std::strtod(token.c_str(), nullptr);
        }
        // So 1e999 is refused, while 1e-999 is accepted as 0.
        if (!std::isfinite(number)) return false;
        value._kind = JsonValue::Kind::Float;
        value._float = number;
        return true;
    }

    // Bytes of a well-formed UTF-8 sequence starting at `at`, 0 when it is not one.
    size_t Utf8Length(const char* at) const {
        // Past the end this gives 0, which lies outside every range tested below, so a sequence
        // cut short is refused without reading beyond the text.
        const auto byte = [&](size_t i) { return at + i < _end ? static_cast<unsigned char>(at[i]) : 0u; };
        const auto in = [](unsigned value, unsigned low, unsigned high) {
            return value >= low && value <= high;
        };
        const unsigned lead = byte(0);
        // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
        if (in(lead, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (in(lead, 0xE0, 0xEF)) {
            // The second byte's range is narrowed after two leads: E0 with less than A0 would be
            // an overlong form, and ED with more than 9F would encode a surrogate.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
            return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
        }
        if (in(lead, 0xF0, 0xF4)) {
            // F0 with less than 90 would be overlong, and F4 with more than 8F would pass
            // U+10FFFF, the last code point.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
            return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    // A quoted text at `_at`, copied into the document.
    bool ReadText(std::string_view& text) {
        // Works in two passes: the first finds the closing quote and checks the bytes, the second
        // decodes escapes and runs only if there were some.
        const char* start = ++_at;
        bool escaped = false;
        while (true) {
            if (_at == _end) return false;
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') break;
            // Control characters, NUL and line breaks among them, must be written as escapes
            // inside a text.
            if (c < 0x20) return false;
            if (c == '\\') {
                escaped = true;
                // Skipping the escaped character as well keeps an escaped quote from ending the
                // text.
                _at += _at + 1 != _end ? 2 : 1;  // what is escaped is checked below
            } else if (c < 0x80) {
                ++_at;
            } else {
                const size_t length = Utf8Length(_at);
                if (length == 0) return false;
                _at += length;
            }
        }
        const std::string_view raw(start, static_cast<size_t>(_at - start));
        ++_at;
        if (!escaped) {
            text = Store(raw);
            return true;
        }
        _scratch.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                _scratch += raw[i];
                continue;
            }
            if (++i == raw.size()) return false;
            switch (raw[i]) {
                case '"':
                    _scratch += '"';
                    break;
                case '\\':
                    _scratch += '\\';
                    break;
                case '/':
                    _scratch += '/';
                    break;
                case 'b':
                    _scratch += '\b';
                    break;
                case 'f':
                    _scratch += '\f';
                    break;
                case 'n':
                    _scratch += '\n';
                    break;
                case 'r':
                    _scratch += '\r';
                    break;
                case 't':
                    _scratch += '\t';
                    break;
                case 'u': {
                    unsigned code = 0;
                    if (!ReadHex(raw, i + 1, code)) return false;
                    // `i` stood on the "u" and now stands on the last hex digit; the loop's own
                    // increment moves past it.
                    i += 4;
                    // The second half of a surrogate pair is valid only straight after a first
                    // half, which the next branch consumes together with it.
                    if (code >= 0xDC00 && code <= 0xDFFF) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned second = 0;
                        if (i + 2 >= raw.size() || raw[i + 1] != '\\' || raw[i + 2] != 'u' ||
                            !ReadHex(raw, i + 3, second) || second < 0xDC00 || second > 0xDFFF)
                            return false;
                        i += 6;
                        code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
                    }
                    _scratch += EncodeUtf8(code);
                    break;
                }
                default:
                    return false;
            }
        }
        text = Store(_scratch);
        return true;
    }

    // Reads exactly four digits in either case, so "00e9" gives 233; fewer digits or another
    // character fail.
    static bool ReadHex(std::string_view raw, size_t at, unsigned& code) {
        if (at + 4 > raw.size()) return false;
        code = 0;
        for (size_t i = at; i < at + 4; ++i) {
            const char c = raw[i];
            const int digit = IsDigit(c)             ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    // Takes the entries from `first` upwards off the stack. Copying them is shallow: nested lists
    // and objects already lie in the document, and only their pointers move.
    JsonValue CloseList(size_t first) {
        JsonValue list;
        list._kind = JsonValue::Kind::List;
        list._size = static_cast<uint32_t>(_values.size() - first);
        auto* entries = static_cast<JsonValue*>(Allocate(sizeof(JsonValue) * list._size, alignof(JsonValue)));
        std::copy(_values.begin() + static_cast<std::ptrdiff_t>(first), _values.end(), entries);
        list._entries = entries;
        _values.resize(first);
        return list;
    }

    // Sorts the members from `first` upwards by key, drops repeated keys and moves the rest into
    // the document. {"b":1,"a":2,"b":3} sorts to a:2, b:1, b:3 and ends as a:2, b:3. Stability is
    // what makes the last b in the file also the last of its run.
    JsonValue CloseObject(size_t first) {
        const auto begin = _members.begin() + static_cast<std::ptrdiff_t>(first);
        // Sorted stably; most content objects are small and in key order already, which an
        // insertion sort passes over without the temporary buffer a stable sort takes.
        const auto byKey = [](const JsonValue::Member& a, const JsonValue::Member& b) {
            return a.key < b.key;
        };
        if (_members.end() - begin > 32) {
            std::stable_sort(begin, _members.end(), byKey);
        } else {
            // A member moves down only past strictly greater keys, so equal keys keep their file
            // order here as well.
            for (auto it = begin; it != _members.end(); ++it) {
                const JsonValue::Member member = *it;
                auto hole = it;
                for (; hole != begin && byKey(member, *(hole - 1)); --hole)
                    *hole = *(hole - 1);
                *hole = member;
            }
        }
        // Of a repeated key the last value stays.
        size_t count = 0;
        // Compacts in place: `count` never runs ahead of `it`, so no member is overwritten before
        // it has been read.
        for (auto it = begin; it != _members.end(); ++it) {
            if (it + 1 != _members.end() && (it + 1)->key == it->key) continue;
            *(begin + static_cast<std::ptrdiff_t>(count++)) = *it;
        }
        JsonValue object;
        object._kind = JsonValue::Kind::Object;
        object._size = static_cast<uint32_t>(count);
        auto* members = static_cast<JsonValue::Member*>(
            Allocate(sizeof(JsonValue::Member) * count, alignof(JsonValue::Member)));
        std::copy(begin, begin + static_cast<std::ptrdiff_t>(count), members);
        object._members = members;
        _members.resize(first);
        return object;
    }

    // The copy has no terminating NUL and is only valid together with its length. Empty text takes
    // no memory and has a null data pointer.
    std::string_view Store(std::string_view text) {
        if (text.empty()) return {};
        char* copy = static_cast<char*>(Allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        return {copy, text.size()};
    }

    // Hands out memory from the current block by moving `_used` forward. Nothing is freed singly;
    // the blocks go when the document does.
    void* Allocate(size_t bytes, size_t alignment) {
        if (bytes == 0) return nullptr;
        // Rounds up to a multiple of the alignment, which must be a power of two: 13 with
        // alignment 8 becomes 16.
        size_t offset = (_used + alignment - 1) & ~(alignment - 1);
        if (_block == nullptr || offset + bytes > _capacity) {
            // The first block fits a typical file's tree; most files never need a second.
            _capacity = std::max(_block == nullptr ? FirstBlockBytes() : BLOCK_BYTES, bytes);
            _document._blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(_capacity));
            // This pointer, and those handed out from it, survive growth of `_blocks` and a move
            // of the document, since only the owning pointers move and not the bytes.
            _block = _document._blocks.back().get();
            offset = 0;
        }
        _used = offset + bytes;
        return _block + offset;
    }

    size_t FirstBlockBytes() const {
        // A text of 1000 bytes starts with 2256; from 32640 bytes on, the limit of 65536 applies.
        return std::min(BLOCK_BYTES, 256 + 2 * static_cast<size_t>(_end - _begin));
    }

    static constexpr size_t BLOCK_BYTES = 64 * 1024;

    // `_at` moves on while reading, so the text's length is measured from here.
    const char* _begin;

    const char* _at;
    const char* _end;
    JsonDocument& _document;
    // The current block, owned by the document; `_capacity` and `_used` describe this block alone.
    std::byte* _block = nullptr;
    size_t _capacity = 0;
    size_t _used = 0;
    std::vector<JsonValue> _values;           // entries of the open lists
    std::vector<JsonValue::Member> _members;  // members of the open objects
    std::vector<Open> _open;
    std::string _scratch;  // a text with escapes, decoded
};

JsonDocument JsonDocument::Parse(std::string_view text, const std::string& file) {
    JsonDocument document;
    if (JsonParser(text, document).Parse(document._root)) return document;
    // A broken file is rare: the reference parser says what and where, in its own words.
    std::string what = "unexpected input";
    // Reached only after JsonParser has refused the text, so the error below is thrown even if
    // this second read succeeds; the message then stays "unexpected input".
    try {
        // The last two arguments turn on exceptions, whose text is needed here, and comments,
        // which content files may contain.
        const nlohmann::json accepted = nlohmann::json::parse(text, nullptr, true, true);
        (void)accepted;  // both readers accept the same texts (tests/engine/assets/JsonTest.cpp)
    } catch (const nlohmann::json::exception& error) {
        what = error.what();
        // "[json.exception.parse_error.101] parse error at ..." without the library's tag.
        if (const size_t tag = what.find("] ");
            what.starts_with("[json.exception.") && tag != std::string::npos)
            what = what.substr(tag + 2);
    }
    throw ContentError(fmt::format("{}: not valid JSON: {}", file, what));
}

}  // namespace engine
