#pragma once
// Authored fields. A component or record declares its serialized fields once, in
// VisitFields, with Field(visitor, "_name", member). The same declaration drives loading
// from content, template instantiation, cloning and debugging views. A number a system
// cannot take every value of (a mass, a solver's iteration count, a firing interval)
// declares its range: Field(visitor, "_mass", _mass, {0.001, 100000}); content outside
// it is refused by name. A reference the game cannot do without is declared REQUIRED.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class FieldVisitor;

// A reference to another object: a scene object, a component, an interface a component
// implements, or a loaded resource (record, material, template).
class ReferenceField {
public:
    virtual ~ReferenceField() = default;
    virtual Object* Get() const = 0;
    virtual bool Set(Object* object) = 0;                   // false when the object has the wrong type
    virtual Object* PickFrom(GameObject& owner) const = 0;  // what the field takes from a scene object
    virtual std::type_index TargetType() const = 0;
    virtual std::string TargetTypeName() const = 0;
};

class ListField {
public:
    virtual ~ListField() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t size) = 0;
    virtual void VisitElement(size_t index, FieldVisitor& visitor) = 0;  // element name is ""
};

// A map from text keys to values, kept in key order.
class MapField {
public:
    virtual ~MapField() = default;
    virtual std::vector<std::string> Keys() const = 0;
    virtual void Clear() = 0;
    virtual void VisitValue(const std::string& key,
                            FieldVisitor& visitor) = 0;  // adds an absent key; value name is ""
};

class StructField {
public:
    virtual ~StructField() = default;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
};

class EnumField {
public:
    virtual ~EnumField() = default;
    virtual int32_t Get() const = 0;
    virtual void Set(int32_t value) = 0;
    virtual const std::vector<std::string_view>& Names() const = 0;  // may be empty
    // Whether a number is one of the type's values (a named value, or flags it knows).
    virtual bool Accepts(int32_t value) const = 0;
};

// Specialise to let content name enum values instead of numbering them; the names are
// the values 0, 1, 2, ... in order, and no other number is a value.
template <class E>
struct EnumNames {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> none;
        return none;
    }
};

// Specialise for an enum of flags added up: the bits a value may hold.
template <class E>
struct EnumFlags {
    static constexpr int32_t MASK = 0;  // 0: not a flag set
};

// The values a number field may take, inclusive; a vector's every component.
struct FieldRange {
    double min;
    double max;
    bool Contains(double value) const { return value >= min && value <= max; }
};

// Marks a reference, or a list of references, the game cannot play without: content must
// set it, and a list must hold at least one entry with every entry set.
struct RequiredField {};
inline constexpr RequiredField REQUIRED{};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Value(const char* name, bool& value) = 0;
    virtual void Value(const char* name, int32_t& value) = 0;
    virtual void Value(const char* name, float& value) = 0;
    virtual void Value(const char* name, std::string& value) = 0;
    virtual void Value(const char* name, Vector2& value) = 0;
    virtual void Value(const char* name, Vector3& value) = 0;
    virtual void Value(const char* name, Vector4& value) = 0;
    virtual void Value(const char* name, Quaternion& value) = 0;
    virtual void Enum(const char* name, EnumField& value) = 0;
    virtual void Reference(const char* name, ReferenceField& value) = 0;
    virtual void List(const char* name, ListField& value) = 0;
    virtual void Struct(const char* name, StructField& value) = 0;
    // Announces the range of the number field visited next under `name`; a visitor that
    // reads outside data checks it, the others leave it alone.
    virtual void Range(const char* name, FieldRange range) {
        (void)name;
        (void)range;
    }
    // Announces that the reference or list of references visited next under `name` must
    // be set; checked like a range.
    virtual void Require(const char* name) { (void)name; }
    // Maps are rare (stored records, not authored content); a visitor that has no use
    // for them leaves them alone.
    virtual void Map(const char* name, MapField& value) {
        (void)name;
        (void)value;
    }
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
void Field(FieldVisitor& visitor, const char* name, T& value);

namespace detail {

// The scene object itself, and its components in order; defined with GameObject so
// that field declarations need no more than this header.
Object* AsObject(GameObject& owner);
std::vector<Object*> ComponentsOf(GameObject& owner);

template <class T>
Object* PickComponentFrom(GameObject& owner) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return AsObject(owner);
    } else {
        for (Object* component : ComponentsOf(owner)) {
            if (dynamic_cast<T*>(component) != nullptr) return component;
        }
        return nullptr;
    }
}

template <class T>
class HandleField final : public ReferenceField {
public:
    explicit HandleField(Handle<T>& handle) : _handle(handle) {}
    Object* Get() const override {
        T* target = _handle.Get();
        if (target == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<Object*>(target);
        }
    }
    bool Set(Object* object) override {
        if (object == nullptr) {
            _handle.Reset();
            return true;
        }
        T* target = dynamic_cast<T*>(object);
        if (target == nullptr) return false;
        _handle.Reset(target);
        return true;
    }
    Object* PickFrom(GameObject& owner) const override { return PickComponentFrom<T>(owner); }
    std::type_index TargetType() const override { return typeid(T); }
    std::string TargetTypeName() const override;

private:
    Handle<T>& _handle;
};

template <class V>
class VectorField final : public ListField {
public:
    explicit VectorField(V& vector) : _vector(vector) {}
    size_t Size() const override { return _vector.size(); }
    void Resize(size_t size) override { _vector.resize(size); }
    void VisitElement(size_t index, FieldVisitor& visitor) override { Field(visitor, "", _vector[index]); }

private:
    V& _vector;
};

template <class M>
class StringMapField final : public MapField {
public:
    explicit StringMapField(M& map) : _map(map) {}
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : _map)
            keys.push_back(entry.first);
        return keys;
    }
    void Clear() override { _map.clear(); }
    void VisitValue(const std::string& key, FieldVisitor& visitor) override { Field(visitor, "", _map[key]); }

private:
    M& _map;
};

template <class S>
class MemberStructField final : public StructField {
public:
    explicit MemberStructField(S& value) : _value(value) {}
    void VisitFields(FieldVisitor& visitor) override { _value.VisitFields(visitor); }

private:
    S& _value;
};

template <class E>
class TypedEnumField final : public EnumField {
public:
    explicit TypedEnumField(E& value) : _value(value) {}
    int32_t Get() const override { return static_cast<int32_t>(_value); }
    void Set(int32_t value) override { _value = static_cast<E>(value); }
    const std::vector<std::string_view>& Names() const override { return EnumNames<E>::Get(); }
    bool Accepts(int32_t value) const override {
        const auto& names = EnumNames<E>::Get();
        if (!names.empty()) return value >= 0 && static_cast<size_t>(value) < names.size();
        if constexpr (EnumFlags<E>::MASK != 0) return (value & ~EnumFlags<E>::MASK) == 0;
        return true;
    }

private:
    E& _value;
};

std::string Demangle(const char* name);

template <class T>
std::string HandleField<T>::TargetTypeName() const {
    return Demangle(typeid(T).name());
}

}  // namespace detail

template <class T>
void Field(FieldVisitor& visitor, const char* name, T& value) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "std::vector<bool> cannot be an authored field");
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        visitor.Value(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        detail::TypedEnumField<T> field(value);
        visitor.Enum(name, field);
    } else if constexpr (IsHandle<T>::value) {
        detail::HandleField<std::remove_pointer_t<decltype(value.Get())>> field(value);
        visitor.Reference(name, field);
    } else if constexpr (IsVector<T>::value) {
        detail::VectorField<T> field(value);
        visitor.List(name, field);
    } else if constexpr (IsStringMap<T>::value) {
        detail::StringMapField<T> field(value);
        visitor.Map(name, field);
    } else {
        detail::MemberStructField<T> field(value);
        visitor.Struct(name, field);
    }
}

template <class T>
void Field(FieldVisitor& visitor, const char* name, T& value, FieldRange range) {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                      std::is_same_v<T, Vector3>,
                  "a range is for numbers and vectors");
    visitor.Range(name, range);
    Field(visitor, name, value);
}

template <class T>
void Field(FieldVisitor& visitor, const char* name, T& value, RequiredField) {
    if constexpr (IsVector<T>::value) {
        static_assert(IsHandle<typename T::value_type>::value, "a required list holds references");
    } else {
        static_assert(IsHandle<T>::value, "a required field is a reference");
    }
    visitor.Require(name);
    Field(visitor, name, value);
}

}  // namespace engine
