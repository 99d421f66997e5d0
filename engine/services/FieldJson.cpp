/*
 * Converts between a record and JSON text by sending a visitor over the record's fields.
 * JsonWriter builds a node from the visited fields, and JsonReader looks each one up in a parsed
 * node and assigns it if its kind and range fit. An empty name means the node itself, so the same
 * methods serve a named field and a bare list element or map value. Nested structs, lists and maps
 * get visitors of their own, and nested readers share one report. Leftover keys are handled after
 * a struct's visit, when it is known which were declared.
 */
#include "engine/services/FieldJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

using nlohmann::ordered_json;

namespace {

// Copies the keys of `previous` that `node` lacks, so undeclared stored fields survive.
void CarryOver(ordered_json& node, const ordered_json* previous) {
    if (previous == nullptr || !previous->is_object() || !node.is_object()) return;
    for (const auto& [key, value] : previous->items()) {
        // A key just written keeps its new value. Carried keys land after the declared ones, as
        // ordered_json keeps insertion order.
        if (!node.contains(key)) node[key] = value;
    }
}

class JsonWriter final : public FieldVisitor {
public:
    JsonWriter(ordered_json& node, const ordered_json* previous) : _node(node), _previous(previous) {}

    void Value(const char* name, bool& v) override { Put(name, v); }
    void Value(const char* name, int32_t& v) override { Put(name, v); }
    void Value(const char* name, float& v) override { Put(name, v); }
    void Value(const char* name, std::string& v) override { Put(name, v); }
    void Value(const char* name, Vector2& v) override { Put(name, ordered_json::array({v.x, v.y})); }
    void Value(const char* name, Vector3& v) override { Put(name, ordered_json::array({v.x, v.y, v.z})); }
    void Value(const char* name, Vector4& v) override {
        Put(name, ordered_json::array({v.x, v.y, v.z, v.w}));
    }
    void Value(const char* name, Quaternion& v) override {
        Put(name, ordered_json::array({v.x, v.y, v.z, v.w}));
    }
    void Enum(const char* name, EnumField& v) override { Put(name, v.Get()); }
    // The null still claims the key, so CarryOver leaves behind an earlier value under that name.
    void Reference(const char* name, ReferenceField&) override { Put(name, nullptr); }  // not storable
    void List(const char* name, ListField& v) override {
        ordered_json list = ordered_json::array();
        for (size_t i = 0; i < v.Size(); ++i) {
            ordered_json element;
            // No earlier form is passed: after an insertion or removal, index 2 may hold another
            // element, and old fields would join the wrong one.
            JsonWriter writer(element, nullptr);
            v.VisitElement(i, writer);
            list.push_back(std::move(element));
        }
        Put(name, std::move(list));
    }
    void Struct(const char* name, StructField& v) override {
        ordered_json object = ordered_json::object();
        const ordered_json* previous = Previous(name);
        JsonWriter writer(object, previous);
        v.VisitFields(writer);
        CarryOver(object, previous);
        Put(name, std::move(object));
    }
    void Map(const char* name, MapField& v) override {
        ordered_json object = ordered_json::object();
        const ordered_json* previous = Previous(name);
        // Entries come from the map's present keys and no CarryOver follows, so an entry removed
        // from the map also leaves the stored form. A key that remains passes its earlier value
        // on, so unknown fields inside a struct value survive.
        for (const std::string& key : v.Keys()) {
            ordered_json value;
            const ordered_json* previousValue = nullptr;
            if (previous != nullptr && previous->is_object()) {
                auto found = previous->find(key);
                if (found != previous->end()) previousValue = &*found;
            }
            JsonWriter writer(value, previousValue);
            v.VisitValue(key, writer);
            object[key] = std::move(value);
        }
        Put(name, std::move(object));
    }

private:
    // The earlier stored form of a field; a nameless visit is the node itself.
    const ordered_json* Previous(const char* name) const {
        if (name[0] == '\0' || _previous == nullptr) return _previous;
        if (!_previous->is_object()) return nullptr;
        auto found = _previous->find(name);
        return found == _previous->end() ? nullptr : &*found;
    }

    template <class T>
    void Put(const char* name, T&& value) {
        if (name[0] == '\0') {
            _node = std::forward<T>(value);
        } else {
            // A fresh element or map value starts as null; indexing it by name turns it into an
            // object.
            _node[name] = std::forward<T>(value);
        }
    }

    ordered_json& _node;
    const ordered_json* _previous;
};

// Numbers past the signed 64-bit range are kept unsigned and would wrap if read as signed.
bool FitsInt32(const ordered_json& j) {
    // A stored 18446744073709551615 read as int64_t would become -1 and pass the range test;
    // compared unsigned, it is refused. A number written as 3.0 is not stored as an integer and is
    // refused too.
    return j.is_number_unsigned()
               ? j.get<uint64_t>() <= INT32_MAX
               : j.is_number_integer() && j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX;
}

bool IsFloat(const ordered_json& j) {
    // Compared as a double, before narrowing: 1e39 is above the float limit of about 3.4e38 and is
    // refused. Whole numbers pass as well.
    return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}

class JsonReader final : public FieldVisitor {
public:
    JsonReader(const ordered_json& node, std::string path, FieldReadReport& report, bool inList)
        : _node(node), _path(std::move(path)), _report(report), _inList(inList) {}

    // Lists the keys of this node that no visit asked for.
    void ListUnknown() const {
        if (!_node.is_object()) return;
        for (const auto& [key, value] : _node.items()) {
            // Relies on _seen, so call this once the visit is over. In a struct at path "a", an
            // unclaimed key "b" is listed as "a.b".
            if (_seen.contains(key)) continue;
            (_inList ? _report.dropped : _report.unknown).push_back(_path.empty() ? key : _path + "." + key);
        }
    }

    void Value(const char* name, bool& v) override {
        if (const ordered_json* j = Get(name)) {
            if (j->is_boolean())
                v = j->get<bool>();
            else
                Problem(name, "true/false");
        }
    }
    void Value(const char* name, int32_t& v) override {
        if (const ordered_json* j = Get(name)) {
            if (FitsInt32(*j))
                v = j->get<int32_t>();
            else
                Problem(name, "a 32-bit whole number");
        }
    }
    void Value(const char* name, float& v) override {
        if (const ordered_json* j = Get(name)) {
            if (IsFloat(*j))
                v = j->get<float>();
            else
                Problem(name, "a 32-bit number");
        }
    }
    void Value(const char* name, std::string& v) override {
        if (const ordered_json* j = Get(name)) {
            if (j->is_string())
                v = j->get<std::string>();
            else
                Problem(name, "text");
        }
    }
    void Value(const char* name, Vector2& v) override { Floats(name, &v.x, 2); }
    void Value(const char* name, Vector3& v) override { Floats(name, &v.x, 3); }
    void Value(const char* name, Vector4& v) override { Floats(name, &v.x, 4); }
    void Value(const char* name, Quaternion& v) override {
        float xyzw[4] = {v.x, v.y, v.z, v.w};
        // The stored order is x, y, z, w, but the constructor takes w first. Reading into a copy
        // leaves v whole when the list is refused.
        if (Floats(name, xyzw, 4)) v = Quaternion(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    }
    void Enum(const char* name, EnumField& v) override {
        if (const ordered_json* j = Get(name)) {
            if (FitsInt32(*j) && v.Accepts(j->get<int32_t>()))
                v.Set(j->get<int32_t>());
            else
                Problem(name, "a value of its kind");
        }
    }
    void Reference(const char*, ReferenceField&) override {}
    void List(const char* name, ListField& v) override {
        const ordered_json* j = Get(name);
        if (j == nullptr) return;
        if (!j->is_array()) return Problem(name, "a list");
        // The stored length replaces the current one, even if some elements then turn out
        // unreadable.
        v.Resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            JsonReader element((*j)[i], Child(name) + "[" + std::to_string(i) + "]", _report, true);
            v.VisitElement(i, element);
        }
    }
    void Struct(const char* name, StructField& v) override {
        const ordered_json* j = Get(name);
        if (j == nullptr) return;
        if (!j->is_object()) return Problem(name, "an object");
        // _inList is passed down, so an unknown key at any depth below a list element counts as
        // dropped, matching the writer, which carries nothing over there.
        JsonReader inner(*j, Child(name), _report, _inList);
        v.VisitFields(inner);
        inner.ListUnknown();
    }
    void Map(const char* name, MapField& v) override {
        const ordered_json* j = Get(name);
        if (j == nullptr) return;
        if (!j->is_object()) return Problem(name, "an object");
        // Cleared after the kind check, so a value that isn't an object leaves the current entries
        // alone, while an empty object empties the map.
        v.Clear();
        for (const auto& [key, value] : j->items()) {
            JsonReader inner(value, Child(name) + "." + key, _report, _inList);
            v.VisitValue(key, inner);
        }
    }

private:
    const ordered_json* Get(const char* name) {
        if (name[0] == '\0') return &_node;
        if (!_node.is_object()) return nullptr;
        // Noted even when the key is absent or its value is then refused: a declared field of the
        // wrong kind is a problem, not an unknown.
        _seen.insert(name);
        auto found = _node.find(name);
        return found == _node.end() ? nullptr : &*found;
    }
    // Every number is tested before the first is stored, so [1, "x", 3] leaves the whole vector as
    // it was. `out` must point to `count` floats in a row.
    bool Floats(const char* name, float* out, size_t count) {
        const ordered_json* j = Get(name);
        if (j == nullptr) return false;
        bool ok = j->is_array() && j->size() == count;
        for (size_t i = 0; ok && i < count; ++i)
            ok = IsFloat((*j)[i]);
        if (!ok) {
            Problem(name, "a list of " + std::to_string(count) + " numbers");
            return false;
        }
        for (size_t i = 0; i < count; ++i)
            out[i] = (*j)[i].get<float>();
        return true;
    }
    std::string Child(const char* name) const {
        if (name[0] == '\0') return _path;
        return _path.empty() ? name : _path + "." + name;
    }
    void Problem(const char* name, const std::string& expected) {
        _report.problems.push_back(Child(name) + ": expected " + expected);
    }

    const ordered_json& _node;
    std::string _path;
    FieldReadReport& _report;
    bool _inList;
    std::set<std::string> _seen;
};

}  // namespace

std::string WriteFieldsJson(StructField& record, std::string_view previous) {
    // With exceptions off, text that doesn't parse, empty text included, yields a discarded value.
    // That isn't an object, so the write goes ahead with nothing to carry over.
    ordered_json earlier = ordered_json::parse(previous, nullptr, false);
    const ordered_json* previousNode = earlier.is_object() ? &earlier : nullptr;
    ordered_json object = ordered_json::object();
    JsonWriter writer(object, previousNode);
    record.VisitFields(writer);
    CarryOver(object, previousNode);
    return object.dump();
}

FieldReadReport ReadFieldsJson(std::string_view text, StructField& record) {
    FieldReadReport report;
    const ordered_json document = ordered_json::parse(text, nullptr, false);
    // The record hasn't been visited yet, so text that isn't a JSON object leaves it untouched and
    // `parsed` false.
    if (document.is_discarded() || !document.is_object()) return report;
    report.parsed = true;
    JsonReader reader(document, "", report, false);
    record.VisitFields(reader);
    reader.ListUnknown();
    return report;
}

}  // namespace engine
