#include "engine/assets/ContentReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Clone.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace engine {

using nlohmann::json;

namespace {

// JSON levels one file may nest, and objects one file may build (copies of templates
// included), and how deep its objects may hang: far beyond what content needs, well short
// of exhausting the stack or the memory.
constexpr size_t MAX_NESTING = 64;
constexpr size_t MAX_OBJECTS = 5000;
constexpr size_t MAX_OBJECT_DEPTH = 48;
constexpr size_t MAX_COMPONENTS = 64;  // on one object

std::string TypeOf(const json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "true/false";
    if (value.is_number()) return "a number";
    return "null";
}

// The height of an object tree: 1 for a lone object.
size_t TreeHeight(const GameObject& root) {
    size_t height = 0;
    std::vector<std::pair<const Transform*, size_t>> open = {{&root.GetTransform(), 1}};
    while (!open.empty()) {
        const auto [transform, depth] = open.back();
        open.pop_back();
        height = std::max(height, depth);
        for (const Transform* child : transform->Children())
            open.emplace_back(child, depth + 1);
    }
    return height;
}

size_t TreeSize(const GameObject& root) {
    size_t size = 0;
    std::vector<const Transform*> open = {&root.GetTransform()};
    while (!open.empty()) {
        const Transform* transform = open.back();
        open.pop_back();
        ++size;
        for (const Transform* child : transform->Children())
            open.push_back(child);
    }
    return size;
}

// Where a walk of a document is, one level of it per step: the node and the entry of it the
// walk went down into.
struct JsonStep {
    const json* node;
    json::const_iterator at;
};

// The text under `key` of an object node, or the fallback.
std::string TextOr(const json& node, const char* key, const char* fallback) {
    const auto found = node.is_object() ? node.find(key) : node.end();
    return found != node.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// A walk's place as the reader names it: objects by name ("Stage/Gate"), a component by its
// type (" [Rigidbody]"), fields and list entries after them ("._rows[2]._speed"); a record
// starts with its type. Long paths keep their two ends.
std::string PathOf(const std::vector<JsonStep>& steps) {
    std::string path = TextOr(*steps.front().node, "type", "");
    bool objectsBelow = false;  // the list being walked holds objects, or components
    bool componentsBelow = false;
    for (const JsonStep& step : steps) {
        if (step.node->is_array()) {
            if (objectsBelow) {
                path += (path.empty() ? "" : "/") + TextOr(*step.at, "name", "GameObject");
            } else if (componentsBelow) {
                path += " [" + TextOr(*step.at, "type", "?") + "]";
            } else {
                path += "[" + std::to_string(step.at - step.node->cbegin()) + "]";
            }
            objectsBelow = componentsBelow = false;
            continue;
        }
        const std::string& key = step.at.key();
        objectsBelow = key == "objects" || key == "children";
        componentsBelow = key == "components";
        if (key == "object") {
            path = TextOr(*step.at, "name", "GameObject");
        } else if (!objectsBelow && !componentsBelow) {
            path += (path.empty() ? "" : ".") + key;
        }
    }
    constexpr size_t LONGEST = 120;
    if (path.size() > LONGEST)
        path = path.substr(0, LONGEST / 2) + "..." + path.substr(path.size() - LONGEST / 2);
    return path.empty() ? "(top)" : path;
}

// Refuses a document nested past MAX_NESTING, before any recursive walk of it, naming where.
void CheckNesting(const json& document, const std::string& file) {
    if (!document.is_structured()) return;
    std::vector<JsonStep> steps = {{&document, document.cbegin()}};
    while (!steps.empty()) {
        JsonStep& step = steps.back();
        if (step.at == step.node->cend()) {
            steps.pop_back();
            if (!steps.empty()) ++steps.back().at;
            continue;
        }
        if (steps.size() + 1 > MAX_NESTING) {
            throw ContentError(
                fmt::format("{}: {}: nested deeper than {} levels", file, PathOf(steps), MAX_NESTING));
        }
        const json& child = *step.at;
        if (!child.is_structured() || child.empty()) {
            ++step.at;
            continue;
        }
        steps.push_back({&child, child.cbegin()});
    }
}

}  // namespace

bool ToFloat(const json& value, float& out) {
    const double number = value.get<double>();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(number);
    return true;
}

bool ToInt32(const json& value, int32_t& out) {
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
    } else if (!value.is_number_integer()) {
        return false;
    }
    const int64_t number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) return false;
    out = static_cast<int32_t>(number);
    return true;
}

bool ParseHexColor(const std::string& text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const std::string pair = text.substr(1 + 2 * i, 2);
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        channels[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
    }
    color = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
    return true;
}

// Reads fields from a JSON object by their declared names. A nameless visit (a list
// element) reads the current node itself.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(ContentReader& reader, const json& node, std::string path)
        : _reader(reader), _node(&node), _path(std::move(path)) {}

    void CheckAllKeysKnown(const std::set<std::string>& ignored) const {
        if (!_node->is_object()) return;
        for (const auto& [key, value] : _node->items()) {
            if (ignored.contains(key) || _seen.contains(key)) continue;
            Fail(key, "is not a field of this type");
        }
    }

    void Value(const char* name, bool& value) override {
        if (const json* v = Get(name)) {
            if (!v->is_boolean()) Mismatch(name, "true/false", *v);
            value = v->get<bool>();
        }
    }
    void Value(const char* name, int32_t& value) override {
        if (const json* v = Get(name)) {
            if (!v->is_number_integer()) Mismatch(name, "a whole number", *v);
            int32_t number = 0;
            if (!ToInt32(*v, number)) Fail(name, "is out of range for a 32-bit number");
            CheckRange(name, number);
            value = number;
        }
        _range.reset();
    }
    void Value(const char* name, float& value) override {
        if (const json* v = Get(name)) {
            if (!v->is_number()) Mismatch(name, "a number", *v);
            float number = 0.0f;
            if (!ToFloat(*v, number)) Fail(name, "is beyond the range of a 32-bit number");
            CheckRange(name, number);
            value = number;
        }
        _range.reset();
    }
    void Value(const char* name, std::string& value) override {
        if (const json* v = Get(name)) {
            if (!v->is_string()) Mismatch(name, "text", *v);
            value = v->get<std::string>();
        }
    }
    void Value(const char* name, Vector2& value) override { ReadRanged(name, &value.x, 2); }
    void Value(const char* name, Vector3& value) override { ReadRanged(name, &value.x, 3); }
    void Value(const char* name, Vector4& value) override {
        const json* v = Get(name);
        if (v == nullptr) return;
        if (v->is_string()) {
            if (!ParseHexColor(v->get<std::string>(), value)) Fail(name, "is not a colour like \"#3D8BFF\"");
            return;
        }
        Vector4 read(0.0f, 0.0f, 0.0f, 1.0f);  // [r, g, b] means opaque
        ReadFloats(name, &read.x, 3, 4);
        value = read;
    }
    void Value(const char* name, Quaternion& value) override {
        const json* v = Get(name);
        if (v == nullptr) return;
        // Three numbers are Euler degrees, four a quaternion (x, y, z, w).
        float numbers[4] = {0, 0, 0, 1};
        const size_t count = ReadFloats(name, numbers, 3, 4);
        value = count == 3 ? Euler({numbers[0], numbers[1], numbers[2]})
                           : glm::normalize(Quaternion(numbers[3], numbers[0], numbers[1], numbers[2]));
    }
    void Enum(const char* name, EnumField& value) override {
        const json* v = Get(name);
        if (v == nullptr) return;
        if (v->is_number_integer()) {
            int32_t number = 0;
            if (!ToInt32(*v, number) || !value.Accepts(number)) {
                const auto& names = value.Names();
                Fail(name, names.empty() ? fmt::format("{} is not a value of its kind", v->dump())
                                         : fmt::format("{} is not a value of its kind (0 to {})", v->dump(),
                                                       names.size() - 1));
            }
            value.Set(number);
            return;
        }
        if (v->is_string()) {
            const auto& names = value.Names();
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == v->get<std::string>()) {
                    value.Set(static_cast<int32_t>(i));
                    return;
                }
            }
            std::string known;
            for (auto n : names)
                known += (known.empty() ? "" : ", ") + std::string(n);
            Fail(name, "names no value of its kind" + (known.empty() ? "" : " (one of: " + known + ")"));
        }
        Mismatch(name, "a value name or number", *v);
    }
    void Reference(const char* name, ReferenceField& value) override {
        const bool required = TakeRequired(name) || (name[0] == '\0' && _elementsRequired);
        ReadReference(name, value);
        if (required && value.Get() == nullptr) {
            const std::string type = value.TargetTypeName();
            Fail(name, "is required (a reference to " + type.substr(type.rfind(':') + 1) + ")");
        }
    }
    void List(const char* name, ListField& value) override {
        const bool required = TakeRequired(name);
        if (const json* v = Get(name)) {
            if (!v->is_array()) Mismatch(name, "a list", *v);
            value.Resize(v->size());
            for (size_t i = 0; i < v->size(); ++i) {
                JsonFieldReader element(_reader, (*v)[i], ChildPath(name) + "[" + std::to_string(i) + "]");
                element._elementsRequired = required;
                value.VisitElement(i, element);
            }
        }
        if (required && value.Size() == 0) Fail(name, "needs at least one entry");
    }
    void Struct(const char* name, StructField& value) override {
        const json* v = Get(name);
        if (v == nullptr) return;
        if (!v->is_object()) Mismatch(name, "an object", *v);
        JsonFieldReader inner(_reader, *v, ChildPath(name));
        value.VisitFields(inner);
        inner.CheckAllKeysKnown({});
    }
    void Range(const char* name, FieldRange range) override {
        _range = std::make_pair(std::string(name), range);
    }
    void Require(const char* name) override { _required = name; }

private:
    bool TakeRequired(const char* name) {
        const bool required = _required == name;
        _required.reset();
        return required;
    }

    void ReadReference(const char* name, ReferenceField& value) {
        const json* v = Get(name);
        if (v == nullptr) return;
        if (v->is_null()) {
            value.Set(nullptr);
            return;
        }
        if (!v->is_object() || (v->contains("path") == v->contains("resource"))) {
            Fail(name, "must be null, {\"path\": \"...\"} or {\"resource\": \"...\"}");
        }
        Object* target = nullptr;
        if (v->contains("path")) {
            const json& path = (*v)["path"];
            if (!path.is_string()) Fail(name, "has a path that is not text");
            GameObject* object = _reader.FindByPath(path.get<std::string>());
            if (object == nullptr) Fail(name, "refers to a missing object '" + path.get<std::string>() + "'");
            target = value.PickFrom(*object);
            if (target == nullptr) {
                Fail(name,
                     "refers to '" + path.get<std::string>() + "', which has no " + value.TargetTypeName());
            }
        } else {
            const json& resource = (*v)["resource"];
            if (!resource.is_string()) Fail(name, "has a resource name that is not text");
            try {
                target = _reader._assets.LoadResource(value.TargetType(), resource.get<std::string>());
            } catch (const ContentError& error) {
                Fail(name, std::string("refers to a resource that failed to load: ") + error.what());
            }
            if (target == nullptr) {
                Fail(name, "refers to a missing " + value.TargetTypeName() + " resource '" +
                               resource.get<std::string>() + "'");
            }
            auto* templateRoot = dynamic_cast<GameObject*>(target);
            if (templateRoot != nullptr && value.TargetType() != typeid(GameObject)) {
                target = value.PickFrom(*templateRoot);
                if (target == nullptr) {
                    Fail(name, "refers to template '" + resource.get<std::string>() +
                                   "', whose root has no " + value.TargetTypeName());
                }
            }
        }
        if (!value.Set(target)) Fail(name, "refers to an object that is not a " + value.TargetTypeName());
    }

    const json* Get(const char* name) {
        if (name[0] == '\0') return _node;
        if (!_node->is_object()) return nullptr;
        _seen.insert(name);
        auto found = _node->find(name);
        return found == _node->end() ? nullptr : &*found;
    }

    size_t ReadFloats(const char* name, float* out, size_t minCount, size_t maxCount) {
        const json* v = Get(name);
        if (v == nullptr) return 0;
        if (!v->is_array() || v->size() < minCount || v->size() > maxCount) {
            Fail(name, fmt::format("must be a list of {} numbers",
                                   minCount == maxCount ? std::to_string(minCount)
                                                        : fmt::format("{} or {}", minCount, maxCount)));
        }
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number()) Fail(name, "must hold numbers only");
            if (!ToFloat((*v)[i], out[i])) Fail(name, "holds a number beyond the range of a 32-bit number");
        }
        return v->size();
    }

    void ReadRanged(const char* name, float* out, size_t count) {
        float read[3] = {0, 0, 0};
        if (ReadFloats(name, read, count, count) != 0) {
            for (size_t i = 0; i < count; ++i)
                CheckRange(name, read[i]);
            std::copy(read, read + count, out);
        }
        _range.reset();
    }

    // A declared range applies to the value visited right after it, under the same name.
    void CheckRange(const char* name, double value) const {
        if (!_range || _range->first != name || _range->second.Contains(value)) return;
        Fail(name,
             fmt::format("must be from {} to {}, not {}", _range->second.min, _range->second.max, value));
    }

    std::string ChildPath(const char* name) const { return name[0] == '\0' ? _path : _path + "." + name; }

    [[noreturn]] void Fail(const std::string& name, const std::string& problem) const {
        throw ContentError(
            fmt::format("{}: {}: {}", _reader._file, name.empty() ? _path : _path + "." + name, problem));
    }
    [[noreturn]] void Mismatch(const char* name, const char* expected, const json& got) const {
        Fail(name, fmt::format("expected {}, found {}", expected, TypeOf(got)));
    }

    ContentReader& _reader;
    const json* _node;
    std::string _path;
    std::set<std::string> _seen;
    std::optional<std::pair<std::string, FieldRange>> _range;  // announced for the next value
    std::optional<std::string> _required;                      // announced for the next reference or list
    bool _elementsRequired = false;                            // this reads a required list's element
};

ContentReader::ContentReader(AssetDatabase& assets, Engine& engine, std::string file, bool relativeToRoot)
    : _assets(assets), _engine(engine), _file(std::move(file)), _relativeToRoot(relativeToRoot) {}

json ContentReader::Parse(const std::string& text, const std::string& file) {
    json document;
    try {
        document = json::parse(text, nullptr, true, true);
    } catch (const json::exception& error) {
        // "[json.exception.out_of_range.406] number overflow ..." without the library's tag.
        std::string what = error.what();
        if (const size_t tag = what.find("] ");
            what.starts_with("[json.exception.") && tag != std::string::npos)
            what = what.substr(tag + 2);
        throw ContentError(fmt::format("{}: not valid JSON: {}", file, what));
    }
    CheckNesting(document, file);
    return document;
}

std::vector<GameObject*> ContentReader::ReadObjects(const json& objects, Scene* scene) {
    if (!objects.is_array()) throw ContentError(_file + ": \"objects\" must be a list of objects");
    for (size_t i = 0; i < objects.size(); ++i) {
        _roots.push_back(ReadObject(objects[i], nullptr, scene, ""));
    }
    for (const PendingComponent& pending : _pending) {
        JsonFieldReader reader(*this, *pending.node, pending.path);
        pending.component->VisitFields(reader);
        reader.CheckAllKeysKnown({"type", "enabled"});
        try {
            pending.component->OnValidate();
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{}: {}.{}", _file, pending.path, error.what()));
        }
    }
    return _roots;
}

void ContentReader::ReadRecord(const json& document, Record& record) {
    JsonFieldReader reader(*this, document, std::string(record.TypeName()));
    record.VisitFields(reader);
    reader.CheckAllKeysKnown({"type"});
}

GameObject* ContentReader::ReadObject(const json& node, GameObject* parent, Scene* scene,
                                      const std::string& at) {
    if (!node.is_object())
        throw ContentError(_file + ": " + (at.empty() ? "objects" : at) + ": expected an object");
    static const std::set<std::string> keys = {"name",     "tag",   "layer",      "active",   "position",
                                               "rotation", "scale", "components", "children", "template"};
    for (const auto& [key, value] : node.items()) {
        if (!keys.contains(key)) {
            throw ContentError(
                fmt::format("{}: {}: '{}' is not a property of an object (known: name, tag, "
                            "layer, active, position, rotation, scale, components, children, "
                            "template)",
                            _file, at.empty() ? "objects" : at, key));
        }
    }
    if (node.contains("name") && !node["name"].is_string()) {
        throw ContentError(fmt::format("{}: {}: name must be text, not {}", _file,
                                       at.empty() ? "objects" : at, TypeOf(node["name"])));
    }
    const std::string name = node.contains("name") ? node["name"].get<std::string>() : "GameObject";
    const std::string path = at.empty() ? name : at + "/" + name;
    const size_t depth = parent == nullptr ? 1 : _depth + 1;
    if (depth > MAX_OBJECT_DEPTH) {
        throw ContentError(
            fmt::format("{}: {}: objects hang deeper than {} levels", _file, path, MAX_OBJECT_DEPTH));
    }

    GameObject* object = nullptr;
    if (node.contains("template")) {
        if (!node["template"].is_string())
            throw ContentError(_file + ": " + path + ": template must be a name");
        const std::string templateName = node["template"].get<std::string>();
        GameObject* original = nullptr;
        try {
            original = &_assets.LoadTemplate(templateName);
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{}: {}: template '{}' failed to load: {}", _file, path,
                                           templateName, error.what()));
        }
        if (depth - 1 + TreeHeight(*original) > MAX_OBJECT_DEPTH) {
            throw ContentError(fmt::format("{}: {}: template '{}' here hangs objects deeper than {} levels",
                                           _file, path, templateName, MAX_OBJECT_DEPTH));
        }
        CountObjects(TreeSize(*original), path);
        object = CloneHierarchy(_engine, *original, scene);
        object->VisitHierarchy(true, [this](const GameObject& copied) {
            _fromTemplate.insert(&copied);
            return true;
        });
        if (node.contains("name")) object->SetName(name);
    } else {
        CountObjects(1, path);
        object = _engine.CreateGameObject(name, scene, true);
    }
    if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);

    if (node.contains("tag")) {
        if (!node["tag"].is_string()) throw ContentError(_file + ": " + path + ": tag must be text");
        object->SetTag(node["tag"].get<std::string>());
    }
    if (node.contains("layer")) {
        const json& layer = node["layer"];
        int32_t number = -1;
        if (!ToInt32(layer, number) || number < 0 || number > 31) {
            throw ContentError(_file + ": " + path + ": layer must be a whole number from 0 to 31");
        }
        object->SetLayer(number);
    }
    if (node.contains("active")) {
        if (!node["active"].is_boolean())
            throw ContentError(_file + ": " + path + ": active must be true/false");
        object->SetActive(node["active"].get<bool>());
    }
    ReadTransform(node, *object, path);
    ReadComponents(node, *object, path);

    if (node.contains("children")) {
        const json& children = node["children"];
        if (!children.is_array()) throw ContentError(_file + ": " + path + ": children must be a list");
        const size_t parentDepth = _depth;
        _depth = depth;
        for (const json& child : children)
            ReadObject(child, object, scene, path);
        _depth = parentDepth;
    }
    return object;
}

void ContentReader::CountObjects(size_t count, const std::string& path) {
    _objects += count;
    if (_objects > MAX_OBJECTS) {
        throw ContentError(
            fmt::format("{}: {}: the file builds more than {} objects", _file, path, MAX_OBJECTS));
    }
}

void ContentReader::ReadTransform(const json& node, GameObject& object, const std::string& path) {
    auto vector = [&](const char* key, Vector3 fallback) {
        if (!node.contains(key)) return fallback;
        const json& v = node[key];
        const auto number = [&](const json& n) {
            float out = 0.0f;
            if (!ToFloat(n, out)) {
                throw ContentError(fmt::format(
                    "{}: {}: {} holds a number beyond the range of a 32-bit number", _file, path, key));
            }
            return out;
        };
        if (v.is_number() && std::string(key) == "scale") return Vector3(number(v));
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            throw ContentError(fmt::format("{}: {}: {} must be a list of 3 numbers", _file, path, key));
        }
        return Vector3(number(v[0]), number(v[1]), number(v[2]));
    };
    Transform& transform = object.GetTransform();
    transform.SetLocalPositionAndRotation(
        vector("position", transform.LocalPosition()),
        node.contains("rotation") ? Euler(vector("rotation", VECTOR3_ZERO)) : transform.LocalRotation());
    transform.SetLocalScale(vector("scale", transform.LocalScale()));
}

// On a template instance, the first component of that type the template gave the object
// and no earlier entry has claimed; null on objects of this file's own.
Component* ContentReader::NextInherited(GameObject& object, const std::string& type,
                                        std::vector<const Component*>& claimed) const {
    if (!_fromTemplate.contains(&object)) return nullptr;
    for (const auto& component : object.Components()) {
        if (component->TypeName() != type) continue;
        if (std::find(claimed.begin(), claimed.end(), component.get()) != claimed.end()) continue;
        claimed.push_back(component.get());
        return component.get();
    }
    return nullptr;
}

void ContentReader::ReadComponents(const json& node, GameObject& object, const std::string& path) {
    if (!node.contains("components")) return;
    const json& components = node["components"];
    if (!components.is_array()) throw ContentError(_file + ": " + path + ": components must be a list");
    if (components.size() > MAX_COMPONENTS) {
        throw ContentError(
            fmt::format("{}: {}: components: more than {} on one object", _file, path, MAX_COMPONENTS));
    }
    std::vector<const Component*> claimed;  // inherited components an earlier entry already set
    for (size_t i = 0; i < components.size(); ++i) {
        const json& entry = components[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            throw ContentError(fmt::format("{}: {}: component {} needs a \"type\"", _file, path, i));
        }
        const std::string type = entry["type"].get<std::string>();
        Component* component = nullptr;
        if (type == "Transform") {
            component = &object.GetTransform();
        } else if (Component* inherited = NextInherited(object, type, claimed)) {
            component = inherited;
        } else {
            component = object.AddComponent(type);
        }
        if (component == nullptr) {
            throw ContentError(fmt::format("{}: {}: unknown component type '{}'", _file, path, type));
        }
        if (entry.contains("enabled")) {
            if (!entry["enabled"].is_boolean()) {
                throw ContentError(fmt::format("{}: {} [{}]: enabled must be true/false", _file, path, type));
            }
            component->SetEnabled(entry["enabled"].get<bool>());
        }
        _pending.push_back({component, &entry, fmt::format("{} [{}]", path, type)});
    }
}

GameObject* ContentReader::FindByPath(const std::string& path) const {
    if (_relativeToRoot) {
        if (_roots.empty()) return nullptr;
        if (path.empty() || path == ".") return _roots.front();
        Transform* found = _roots.front()->GetTransform().Find(path);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (GameObject* root : _roots) {
        if (root->Name() != head) continue;
        if (slash == std::string::npos) return root;
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1)))
            return &found->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine
