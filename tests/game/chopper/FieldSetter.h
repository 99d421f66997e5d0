/*
 * Writes one field of a component by visiting its fields and assigning where both name and type
 * match. SetField passes a setter to VisitFields, the overload for the field's kind does the write
 * and raises a flag, and SetField returns that flag. SetReference is the same path for object
 * pointers.
 */
#pragma once
// Sets one authored field of a component by its declared name, as content loading would;
// lets the tests wire small choppers in code.

#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace chopper_test {

// The type tests run at compile time, so overloads that can't take a T do nothing. Types must
// match exactly: a double never reaches a float field, and Found stays false.
template <class T>
class FieldSetter final : public engine::FieldVisitor {
public:
    FieldSetter(std::string_view name, const T& value) : _name(name), _value(value) {}
    bool Found() const { return _found; }

    void Value(const char* name, bool& value) override { Assign(name, value); }
    void Value(const char* name, int32_t& value) override { Assign(name, value); }
    void Value(const char* name, float& value) override { Assign(name, value); }
    void Value(const char* name, std::string& value) override { Assign(name, value); }
    void Value(const char* name, engine::Vector2& value) override { Assign(name, value); }
    void Value(const char* name, engine::Vector3& value) override { Assign(name, value); }
    void Value(const char* name, engine::Vector4& value) override { Assign(name, value); }
    void Value(const char* name, engine::Quaternion& value) override { Assign(name, value); }
    void Enum(const char* name, engine::EnumField& value) override {
        if constexpr (std::is_enum_v<T>) {
            if (_name == name) {
                value.Set(static_cast<int32_t>(_value));
                _found = true;
            }
        }
    }
    void Reference(const char* name, engine::ReferenceField& value) override {
        if constexpr (std::is_pointer_v<T>) {
            // The field may refuse the target, so the result of Set decides, not the name alone.
            if (_name == name) _found = value.Set(_value);
        }
    }
    void List(const char* name, engine::ListField& list) override {
        if constexpr (engine::IsVector<T>::value) {
            if (_name != name) return;
            // The list takes the length of the given vector before its elements are visited, so an
            // empty vector empties it.
            list.Resize(_value.size());
            for (size_t i = 0; i < _value.size(); ++i) {
                FieldSetter<typename T::value_type> element("", _value[i]);
                list.VisitElement(i, element);
            }
            _found = true;
        }
    }
    // Structs aren't entered, so fields inside them can't be set this way.
    void Struct(const char*, engine::StructField&) override {}

private:
    template <class V>
    void Assign(const char* name, V& target) {
        if constexpr (std::is_same_v<V, T>) {
            if (_name == name) {
                target = _value;
                _found = true;
            }
        }
    }

    // A view, not a copy: the characters must outlive the setter.
    std::string_view _name;
    T _value;
    bool _found = false;
};

// Returns false when the component has no such field of that kind.
template <class T>
bool SetField(engine::Component& component, std::string_view name, const T& value) {
    FieldSetter<T> setter(name, value);
    component.VisitFields(setter);
    return setter.Found();
}

inline bool SetReference(engine::Component& component, std::string_view name, engine::Object* target) {
    return SetField<engine::Object*>(component, name, target);
}

}  // namespace chopper_test
