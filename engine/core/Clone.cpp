/*
 * Copies a tree of objects in two passes. CloneObject first creates the objects and components,
 * noting in the remap which copy stands for which original and listing the component pairs. Only
 * then are fields copied, because a field may refer to an object that comes later in the tree.
 * Fields travel over a tape: a TapeRecorder visits the source and appends its values, and a
 * TapePlayer visits the destination and takes them back in the same order.
 */
#include "engine/core/Clone.h"

#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// The fields of one component, read in declaration order. Replaying the tape onto a
// component of the same type visits the same fields in the same order.
using TapeValue =
    std::variant<bool, int32_t, float, std::string, Vector2, Vector3, Vector4, Quaternion, Object*, size_t>;

// Records values without names, so the order of visits is all that ties a value to its field.
// Containers put their size first: a list of floats 1.5 and 2.5 becomes 2, 1.5, 2.5.
class TapeRecorder final : public FieldVisitor {
public:
    explicit TapeRecorder(std::vector<TapeValue>& tape) : _tape(tape) {}
    void Value(const char*, bool& v) override { _tape.emplace_back(v); }
    void Value(const char*, int32_t& v) override { _tape.emplace_back(v); }
    void Value(const char*, float& v) override { _tape.emplace_back(v); }
    void Value(const char*, std::string& v) override { _tape.emplace_back(v); }
    void Value(const char*, Vector2& v) override { _tape.emplace_back(v); }
    void Value(const char*, Vector3& v) override { _tape.emplace_back(v); }
    void Value(const char*, Vector4& v) override { _tape.emplace_back(v); }
    void Value(const char*, Quaternion& v) override { _tape.emplace_back(v); }
    void Enum(const char*, EnumField& v) override { _tape.emplace_back(v.Get()); }
    // The original pointer is recorded unchanged; remapping is left to the player.
    void Reference(const char*, ReferenceField& v) override { _tape.emplace_back(v.Get()); }
    void List(const char*, ListField& v) override {
        const size_t size = v.Size();
        _tape.emplace_back(size);
        for (size_t i = 0; i < size; ++i)
            v.VisitElement(i, *this);
    }
    void Struct(const char*, StructField& v) override { v.VisitFields(*this); }
    void Map(const char*, MapField& v) override {
        const std::vector<std::string> keys = v.Keys();
        _tape.emplace_back(keys.size());
        for (const std::string& key : keys) {
            // The key goes ahead of its value, so a map holding "a" = 3 becomes 1, "a", 3.
            _tape.emplace_back(key);
            v.VisitValue(key, *this);
        }
    }

private:
    std::vector<TapeValue>& _tape;
};

// Plays a tape once: its texts are moved out, not copied.
class TapePlayer final : public FieldVisitor {
public:
    TapePlayer(std::vector<TapeValue>& tape, const ObjectRemap& remap) : _tape(tape), _remap(remap) {}
    void Value(const char*, bool& v) override { v = Next<bool>(); }
    void Value(const char*, int32_t& v) override { v = Next<int32_t>(); }
    void Value(const char*, float& v) override { v = Next<float>(); }
    void Value(const char*, std::string& v) override { v = std::move(Next<std::string>()); }
    void Value(const char*, Vector2& v) override { v = Next<Vector2>(); }
    void Value(const char*, Vector3& v) override { v = Next<Vector3>(); }
    void Value(const char*, Vector4& v) override { v = Next<Vector4>(); }
    void Value(const char*, Quaternion& v) override { v = Next<Quaternion>(); }
    void Enum(const char*, EnumField& v) override { v.Set(Next<int32_t>()); }
    void Reference(const char*, ReferenceField& v) override {
        Object* target = Next<Object*>();
        // A target inside the copied tree is swapped for its copy. Others, null included, have no
        // entry in the remap CloneObject fills and are set as they are.
        auto mapped = _remap.find(target);
        v.Set(mapped != _remap.end() ? mapped->second : target);
    }
    void List(const char*, ListField& v) override {
        const size_t size = Next<size_t>();
        // The elements must exist before they can be visited, which is why the recorder writes the
        // size first.
        v.Resize(size);
        for (size_t i = 0; i < size; ++i)
            v.VisitElement(i, *this);
    }
    void Struct(const char*, StructField& v) override { v.VisitFields(*this); }
    void Map(const char*, MapField& v) override {
        const size_t size = Next<size_t>();
        // Entries the destination got from its own defaults would otherwise remain beside the
        // copied ones.
        v.Clear();
        for (size_t i = 0; i < size; ++i) {
            const std::string key = std::move(Next<std::string>());
            v.VisitValue(key, *this);
        }
    }

private:
    template <class T>
    T& Next() {
        // A component whose VisitFields depends on its state could visit differently;
        // that is a programming fault in the component, reported instead of guessed at.
        if (_position >= _tape.size() || !std::holds_alternative<T>(_tape[_position])) {
            throw std::logic_error("VisitFields visited a different field sequence while copying");
        }
        return std::get<T>(_tape[_position++]);
    }

    std::vector<TapeValue>& _tape;
    const ObjectRemap& _remap;
    size_t _position = 0;
};

// Copies one object and then its children, depth first. Fields are not touched here: the component
// pairs are only collected for the caller.
GameObject* CloneObject(Engine& engine, const GameObject& original, Scene* scene, Transform* parent,
                        ObjectRemap& remap, std::vector<std::pair<Component*, Component*>>& pairs) {
    GameObject* copy = engine.CreateGameObject(original.Name(), scene, true);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    // The object's own flag is copied, not its state in the hierarchy, so a child that is off only
    // because of its parent is not itself switched off.
    copy->SetActive(original.ActiveSelf());
    Transform& transform = copy->GetTransform();
    if (parent != nullptr) transform.SetParent(parent, false);
    const Transform& source = original.GetTransform();
    // Local values are copied, so the copy sits relative to its new parent as the original did to
    // its own.
    transform.SetLocalPositionAndRotation(source.LocalPosition(), source.LocalRotation());
    transform.SetLocalScale(source.LocalScale());
    // Object and Transform are entered separately, since a field may refer to either.
    remap[&original] = copy;
    remap[&source] = &transform;

    for (const auto& component : original.Components()) {
        if (typeid(*component) == typeid(Transform)) continue;  // made with the object; Transform is final
        Component* created = copy->AddComponent(component->TypeName());
        // AddComponent makes the component from its type name and gives null for a name it doesn't
        // know.
        if (created == nullptr) {
            throw ContentError("cannot copy '" + original.Name() + "': component type '" +
                               std::string(component->TypeName()) + "' is not registered");
        }
        created->SetEnabled(component->Enabled());
        remap[component.get()] = created;
        pairs.emplace_back(component.get(), created);
    }
    for (const Transform* child : source.Children()) {
        CloneObject(engine, child->GetGameObject(), scene, &transform, remap, pairs);
    }
    return copy;
}

// `tape` is scratch space, kept between calls so a tree's components share its storage.
void CopyFieldsOnTape(Component& source, Component& destination, const ObjectRemap& remap,
                      std::vector<TapeValue>& tape) {
    // Clearing a vector keeps its capacity, so later components seldom need to allocate.
    tape.clear();
    TapeRecorder recorder(tape);
    source.VisitFields(recorder);
    TapePlayer player(tape, remap);
    destination.VisitFields(player);
}

// Objects and components in the tree, so the remap is sized once.
size_t CountEntries(const GameObject& object) {
    // An object with a Transform and two more components counts 1 + 3 = 4, matching the four remap
    // entries CloneObject makes for it.
    size_t count = 1 + object.Components().size();
    for (const Transform* child : object.GetTransform().Children())
        count += CountEntries(child->GetGameObject());
    return count;
}

}  // namespace

// For a single pair of components; the remap may be empty, and references then stay as they are.
void CopyFields(Component& source, Component& destination, const ObjectRemap& remap) {
    std::vector<TapeValue> tape;
    CopyFieldsOnTape(source, destination, remap, tape);
}

GameObject* CloneHierarchy(Engine& engine, const GameObject& original, Scene* scene) {
    const size_t entries = CountEntries(original);
    ObjectRemap remap;
    remap.reserve(entries);
    std::vector<std::pair<Component*, Component*>> pairs;
    pairs.reserve(entries);
    GameObject* copy = CloneObject(engine, original, scene, nullptr, remap, pairs);
    std::vector<TapeValue> tape;
    // The remap is complete by now, so a reference to a later sibling finds its copy as surely as
    // one to a parent.
    for (auto& [source, destination] : pairs)
        CopyFieldsOnTape(*source, *destination, remap, tape);
    return copy;
}

}  // namespace engine
