#include "engine/assets/ContentReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Clone.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace engine {

namespace {

// JSON levels one file may nest, and objects one file may build (copies of templates
// included), and how deep its objects may hang: far beyond what content needs, well short
// of exhausting the stack or the memory.
constexpr size_t MAX_NESTING = 64;
constexpr size_t MAX_OBJECTS = 5000;
constexpr size_t MAX_OBJECT_DEPTH = 48;
constexpr size_t MAX_COMPONENTS = 64;  // on one object

std::string TypeOf(const JsonValue& value) {
    if (value.IsList()) return "a list";
    if (value.IsObject()) return "an object";
    if (value.IsText()) return "text";
    if (value.IsBoolean()) return "true/false";
    if (value.IsNumber()) return "a number";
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
    const JsonValue* node;
    size_t at;

    const JsonValue& Child() const { return node->IsList() ? (*node)[at] : node->Members()[at].value; }
};

// The text under `key` of an object node, or the fallback.
std::string TextOr(const JsonValue& node, const char* key, const char* fallback) {
    const JsonValue* found = node.Find(key);
    return found != nullptr && found->IsText() ? std::string(found->Text()) : fallback;
}

// A walk's place as the reader names it: objects by name ("Stage/Gate"), a component by its
// type (" [Rigidbody]"), fields and list entries after them ("._rows[2]._speed"); a record
// starts with its type. Long paths keep their two ends.
std::string PathOf(const std::vector<JsonStep>& steps) {
    std::string path = TextOr(*steps.front().node, "type", "");
    bool objectsBelow = false;  // the list being walked holds objects, or components
    bool componentsBelow = false;
    for (const JsonStep& step : steps) {
        if (step.node->IsList()) {
            if (objectsBelow) {
                path += (path.empty() ? "" : "/") + TextOr(step.Child(), "name", "GameObject");
            } else if (componentsBelow) {
                path += " [" + TextOr(step.Child(), "type", "?") + "]";
            } else {
                path += "[" + std::to_string(step.at) + "]";
            }
            objectsBelow = componentsBelow = false;
            continue;
        }
        const std::string_view key = step.node->Members()[step.at].key;
        objectsBelow = key == "objects" || key == "children";
        componentsBelow = key == "components";
        if (key == "object") {
            path = TextOr(step.Child(), "name", "GameObject");
        } else if (!objectsBelow && !componentsBelow) {
            path += (path.empty() ? "" : ".") + std::string(key);
        }
    }
    constexpr size_t LONGEST = 120;
    if (path.size() > LONGEST)
        path = path.substr(0, LONGEST / 2) + "..." + path.substr(path.size() - LONGEST / 2);
    return path.empty() ? "(top)" : path;
}

// Refuses a document nested past MAX_NESTING, before any recursive walk of it, naming where.
void CheckNesting(const JsonValue& document, const std::string& file) {
    if (!document.IsStructured()) return;
    std::vector<JsonStep> steps = {{&document, 0}};
    while (!steps.empty()) {
        JsonStep& step = steps.back();
        if (step.at == step.node->Size()) {
            steps.pop_back();
            if (!steps.empty()) ++steps.back().at;
            continue;
        }
        if (steps.size() + 1 > MAX_NESTING) {
            throw ContentError(
                fmt::format("{}: {}: nested deeper than {} levels", file, PathOf(steps), MAX_NESTING));
        }
        const JsonValue& child = step.Child();
        if (!child.IsStructured() || child.Empty()) {
            ++step.at;
            continue;
        }
        steps.push_back({&child, 0});
    }
}

}  // namespace

bool ToFloat(const JsonValue& value, float& out) {
    const double number = value.Number();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(number);
    return true;
}

bool ToInt32(const JsonValue& value, int32_t& out) {
    if (value.IsUnsigned()) {
        if (value.UnsignedInteger() > static_cast<uint64_t>(INT32_MAX)) return false;
    } else if (!value.IsWholeNumber()) {
        return false;
    }
    const int64_t number = value.Integer();
    if (number < INT32_MIN || number > INT32_MAX) return false;
    out = static_cast<int32_t>(number);
    return true;
}

bool ParseHexColor(std::string_view text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const std::string_view pair = text.substr(1 + 2 * i, 2);
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) return false;
        channels[i] = static_cast<unsigned>(std::stoul(std::string(pair), nullptr, 16));
    }
    color = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
    return true;
}

// Reads fields from a JSON object by their declared names. A nameless visit (a list
// element) reads the current node itself.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(ContentReader& reader, const JsonValue& node, std::string path)
        : _reader(reader), _node(&node), _path(std::move(path)) {}

    void CheckAllKeysKnown(std::initializer_list<std::string_view> ignored) const {
        const std::span<const JsonValue::Member> members = _node->Members();
        for (size_t i = 0; i < members.size(); ++i) {
            if ((i < _seen.size() && _seen[i]) ||
                std::find(ignored.begin(), ignored.end(), members[i].key) != ignored.end())
                continue;
            Fail(std::string(members[i].key), "is not a field of this type");
        }
    }

    void Value(const char* name, bool& value) override {
        if (const JsonValue* v = Get(name)) {
            if (!v->IsBoolean()) Mismatch(name, "true/false", *v);
            value = v->Boolean();
        }
    }
    void Value(const char* name, int32_t& value) override {
        if (const JsonValue* v = Get(name)) {
            if (!v->IsWholeNumber()) Mismatch(name, "a whole number", *v);
            int32_t number = 0;
            if (!ToInt32(*v, number)) Fail(name, "is out of range for a 32-bit number");
            CheckRange(name, number);
            value = number;
        }
        _range.reset();
    }
    void Value(const char* name, float& value) override {
        if (const JsonValue* v = Get(name)) {
            if (!v->IsNumber()) Mismatch(name, "a number", *v);
            float number = 0.0f;
            if (!ToFloat(*v, number)) Fail(name, "is beyond the range of a 32-bit number");
            CheckRange(name, number);
            value = number;
        }
        _range.reset();
    }
    void Value(const char* name, std::string& value) override {
        if (const JsonValue* v = Get(name)) {
            if (!v->IsText()) Mismatch(name, "text", *v);
            value = std::string(v->Text());
        }
    }
    void Value(const char* name, Vector2& value) override { ReadRanged(name, &value.x, 2); }
    void Value(const char* name, Vector3& value) override { ReadRanged(name, &value.x, 3); }
    void Value(const char* name, Vector4& value) override {
        const JsonValue* v = Get(name);
        if (v == nullptr) return;
        if (v->IsText()) {
            if (!ParseHexColor(v->Text(), value)) Fail(name, "is not a colour like \"#3D8BFF\"");
            return;
        }
        Vector4 read(0.0f, 0.0f, 0.0f, 1.0f);  // [r, g, b] means opaque
        ReadFloats(name, &read.x, 3, 4);
        value = read;
    }
    void Value(const char* name, Quaternion& value) override {
        const JsonValue* v = Get(name);
        if (v == nullptr) return;
        // Three numbers are Euler degrees, four a quaternion (x, y, z, w).
        float numbers[4] = {0, 0, 0, 1};
        const size_t count = ReadFloats(name, numbers, 3, 4);
        value = count == 3 ? Euler({numbers[0], numbers[1], numbers[2]})
                           : glm::normalize(Quaternion(numbers[3], numbers[0], numbers[1], numbers[2]));
    }
    void Enum(const char* name, EnumField& value) override {
        const JsonValue* v = Get(name);
        if (v == nullptr) return;
        if (v->IsWholeNumber()) {
            int32_t number = 0;
            if (!ToInt32(*v, number) || !value.Accepts(number)) {
                const auto& names = value.Names();
                Fail(name, names.empty() ? fmt::format("{} is not a value of its kind", v->NumberText())
                                         : fmt::format("{} is not a value of its kind (0 to {})",
                                                       v->NumberText(), names.size() - 1));
            }
            value.Set(number);
            return;
        }
        if (v->IsText()) {
            const auto& names = value.Names();
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == v->Text()) {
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
        if (const JsonValue* v = Get(name)) {
            if (!v->IsList()) Mismatch(name, "a list", *v);
            value.Resize(v->Size());
            for (size_t i = 0; i < v->Size(); ++i) {
                JsonFieldReader element(_reader, (*v)[i], ChildPath(name) + "[" + std::to_string(i) + "]");
                element._elementsRequired = required;
                value.VisitElement(i, element);
            }
        }
        if (required && value.Size() == 0) Fail(name, "needs at least one entry");
    }
    void Struct(const char* name, StructField& value) override {
        const JsonValue* v = Get(name);
        if (v == nullptr) return;
        if (!v->IsObject()) Mismatch(name, "an object", *v);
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
        const JsonValue* v = Get(name);
        if (v == nullptr) return;
        if (v->IsNull()) {
            value.Set(nullptr);
            return;
        }
        if (!v->IsObject() || (v->Contains("path") == v->Contains("resource"))) {
            Fail(name, "must be null, {\"path\": \"...\"} or {\"resource\": \"...\"}");
        }
        Object* target = nullptr;
        if (const JsonValue* pathValue = v->Find("path")) {
            if (!pathValue->IsText()) Fail(name, "has a path that is not text");
            const std::string path(pathValue->Text());
            GameObject* object = _reader.FindByPath(path);
            if (object == nullptr) Fail(name, "refers to a missing object '" + path + "'");
            target = value.PickFrom(*object);
            if (target == nullptr)
                Fail(name, "refers to '" + path + "', which has no " + value.TargetTypeName());
        } else {
            const JsonValue& resourceValue = *v->Find("resource");
            if (!resourceValue.IsText()) Fail(name, "has a resource name that is not text");
            const std::string resource(resourceValue.Text());
            try {
                target = _reader._assets.LoadResource(value.TargetType(), resource);
            } catch (const ContentError& error) {
                Fail(name, std::string("refers to a resource that failed to load: ") + error.what());
            }
            if (target == nullptr) {
                Fail(name, "refers to a missing " + value.TargetTypeName() + " resource '" + resource + "'");
            }
            auto* templateRoot = dynamic_cast<GameObject*>(target);
            if (templateRoot != nullptr && value.TargetType() != typeid(GameObject)) {
                target = value.PickFrom(*templateRoot);
                if (target == nullptr) {
                    Fail(name, "refers to template '" + resource + "', whose root has no " +
                                   value.TargetTypeName());
                }
            }
        }
        if (!value.Set(target)) Fail(name, "refers to an object that is not a " + value.TargetTypeName());
    }

    // Marks the member read, for CheckAllKeysKnown.
    const JsonValue* Get(const char* name) {
        if (name[0] == '\0') return _node;
        const JsonValue::Member* found = _node->FindMember(name);
        if (found == nullptr) return nullptr;
        if (_seen.empty()) _seen.resize(_node->Size());
        _seen[static_cast<size_t>(found - _node->Members().data())] = true;
        return &found->value;
    }

    size_t ReadFloats(const char* name, float* out, size_t minCount, size_t maxCount) {
        const JsonValue* v = Get(name);
        if (v == nullptr) return 0;
        if (!v->IsList() || v->Size() < minCount || v->Size() > maxCount) {
            Fail(name, fmt::format("must be a list of {} numbers",
                                   minCount == maxCount ? std::to_string(minCount)
                                                        : fmt::format("{} or {}", minCount, maxCount)));
        }
        for (size_t i = 0; i < v->Size(); ++i) {
            if (!(*v)[i].IsNumber()) Fail(name, "must hold numbers only");
            if (!ToFloat((*v)[i], out[i])) Fail(name, "holds a number beyond the range of a 32-bit number");
        }
        return v->Size();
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
    [[noreturn]] void Mismatch(const char* name, const char* expected, const JsonValue& got) const {
        Fail(name, fmt::format("expected {}, found {}", expected, TypeOf(got)));
    }

    ContentReader& _reader;
    const JsonValue* _node;
    std::string _path;
    std::vector<bool> _seen;                                   // by member of the node
    std::optional<std::pair<std::string, FieldRange>> _range;  // announced for the next value
    std::optional<std::string> _required;                      // announced for the next reference or list
    bool _elementsRequired = false;                            // this reads a required list's element
};

ContentReader::ContentReader(AssetDatabase& assets, Engine& engine, std::string file, bool relativeToRoot)
    : _assets(assets), _engine(engine), _file(std::move(file)), _relativeToRoot(relativeToRoot) {}

JsonDocument ContentReader::Parse(std::string_view text, const std::string& file) {
    JsonDocument document = JsonDocument::Parse(text, file);
    CheckNesting(document.Root(), file);
    return document;
}

std::vector<GameObject*> ContentReader::ReadObjects(const JsonValue& objects, Scene* scene) {
    if (!objects.IsList()) throw ContentError(_file + ": \"objects\" must be a list of objects");
    return ReadRoots(objects.Entries(), scene);
}

GameObject* ContentReader::ReadRoot(const JsonValue& object, Scene* scene) {
    return ReadRoots(std::span<const JsonValue>(&object, 1), scene).front();
}

std::vector<GameObject*> ContentReader::ReadRoots(std::span<const JsonValue> objects, Scene* scene) {
    for (const JsonValue& object : objects)
        _roots.push_back(ReadObject(object, nullptr, scene, ""));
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

void ContentReader::ReadRecord(const JsonValue& document, Record& record) {
    JsonFieldReader reader(*this, document, std::string(record.TypeName()));
    record.VisitFields(reader);
    reader.CheckAllKeysKnown({"type"});
}

GameObject* ContentReader::ReadObject(const JsonValue& node, GameObject* parent, Scene* scene,
                                      const std::string& at) {
    if (!node.IsObject())
        throw ContentError(_file + ": " + (at.empty() ? "objects" : at) + ": expected an object");
    static constexpr std::string_view KEYS[] = {"active",   "children", "components", "layer", "name",
                                                "position", "rotation", "scale",      "tag",   "template"};
    for (const JsonValue::Member& member : node.Members()) {
        if (std::find(std::begin(KEYS), std::end(KEYS), member.key) == std::end(KEYS)) {
            throw ContentError(
                fmt::format("{}: {}: '{}' is not a property of an object (known: name, tag, "
                            "layer, active, position, rotation, scale, components, children, "
                            "template)",
                            _file, at.empty() ? "objects" : at, member.key));
        }
    }
    const JsonValue* nameValue = node.Find("name");
    if (nameValue != nullptr && !nameValue->IsText()) {
        throw ContentError(fmt::format("{}: {}: name must be text, not {}", _file,
                                       at.empty() ? "objects" : at, TypeOf(*nameValue)));
    }
    const std::string name = nameValue != nullptr ? std::string(nameValue->Text()) : "GameObject";
    const std::string path = at.empty() ? name : at + "/" + name;
    const size_t depth = parent == nullptr ? 1 : _depth + 1;
    if (depth > MAX_OBJECT_DEPTH) {
        throw ContentError(
            fmt::format("{}: {}: objects hang deeper than {} levels", _file, path, MAX_OBJECT_DEPTH));
    }

    GameObject* object = nullptr;
    if (const JsonValue* templateValue = node.Find("template")) {
        if (!templateValue->IsText()) throw ContentError(_file + ": " + path + ": template must be a name");
        const std::string templateName(templateValue->Text());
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
        if (nameValue != nullptr) object->SetName(name);
    } else {
        CountObjects(1, path);
        object = _engine.CreateGameObject(name, scene, true);
    }
    if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);

    if (const JsonValue* tag = node.Find("tag")) {
        if (!tag->IsText()) throw ContentError(_file + ": " + path + ": tag must be text");
        object->SetTag(std::string(tag->Text()));
    }
    if (const JsonValue* layer = node.Find("layer")) {
        int32_t number = -1;
        if (!ToInt32(*layer, number) || number < 0 || number > 31) {
            throw ContentError(_file + ": " + path + ": layer must be a whole number from 0 to 31");
        }
        object->SetLayer(number);
    }
    if (const JsonValue* active = node.Find("active")) {
        if (!active->IsBoolean()) throw ContentError(_file + ": " + path + ": active must be true/false");
        object->SetActive(active->Boolean());
    }
    ReadTransform(node, *object, path);
    ReadComponents(node, *object, path);

    if (const JsonValue* children = node.Find("children")) {
        if (!children->IsList()) throw ContentError(_file + ": " + path + ": children must be a list");
        const size_t parentDepth = _depth;
        _depth = depth;
        for (const JsonValue& child : children->Entries())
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

void ContentReader::ReadTransform(const JsonValue& node, GameObject& object, const std::string& path) {
    auto vector = [&](const char* key, const JsonValue* v, Vector3 fallback) {
        if (v == nullptr) return fallback;
        const auto number = [&](const JsonValue& n) {
            float out = 0.0f;
            if (!ToFloat(n, out)) {
                throw ContentError(fmt::format(
                    "{}: {}: {} holds a number beyond the range of a 32-bit number", _file, path, key));
            }
            return out;
        };
        if (v->IsNumber() && std::string_view(key) == "scale") return Vector3(number(*v));
        if (!v->IsList() || v->Size() != 3 || !(*v)[0].IsNumber() || !(*v)[1].IsNumber() ||
            !(*v)[2].IsNumber()) {
            throw ContentError(fmt::format("{}: {}: {} must be a list of 3 numbers", _file, path, key));
        }
        return Vector3(number((*v)[0]), number((*v)[1]), number((*v)[2]));
    };
    const JsonValue* position = node.Find("position");
    const JsonValue* rotation = node.Find("rotation");
    const JsonValue* scale = node.Find("scale");
    Transform& transform = object.GetTransform();
    transform.SetLocalPositionAndRotation(
        vector("position", position, transform.LocalPosition()),
        rotation != nullptr ? Euler(vector("rotation", rotation, VECTOR3_ZERO)) : transform.LocalRotation());
    transform.SetLocalScale(vector("scale", scale, transform.LocalScale()));
}

// On a template instance, the first component of that type the template gave the object
// and no earlier entry has claimed; null on objects of this file's own.
Component* ContentReader::NextInherited(GameObject& object, std::string_view type,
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

void ContentReader::ReadComponents(const JsonValue& node, GameObject& object, const std::string& path) {
    const JsonValue* components = node.Find("components");
    if (components == nullptr) return;
    if (!components->IsList()) throw ContentError(_file + ": " + path + ": components must be a list");
    if (components->Size() > MAX_COMPONENTS) {
        throw ContentError(
            fmt::format("{}: {}: components: more than {} on one object", _file, path, MAX_COMPONENTS));
    }
    std::vector<const Component*> claimed;  // inherited components an earlier entry already set
    for (size_t i = 0; i < components->Size(); ++i) {
        const JsonValue& entry = (*components)[i];
        const JsonValue* typeValue = entry.Find("type");
        if (typeValue == nullptr || !typeValue->IsText()) {
            throw ContentError(fmt::format("{}: {}: component {} needs a \"type\"", _file, path, i));
        }
        const std::string_view type = typeValue->Text();
        Component* component = nullptr;
        if (type == "Transform") {
            component = &object.GetTransform();
        } else if (Component* inherited = NextInherited(object, type, claimed)) {
            component = inherited;
        } else {
            component = object.AddComponent(std::string(type));
        }
        if (component == nullptr) {
            throw ContentError(fmt::format("{}: {}: unknown component type '{}'", _file, path, type));
        }
        if (const JsonValue* enabled = entry.Find("enabled")) {
            if (!enabled->IsBoolean()) {
                throw ContentError(fmt::format("{}: {} [{}]: enabled must be true/false", _file, path, type));
            }
            component->SetEnabled(enabled->Boolean());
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
