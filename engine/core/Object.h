#pragma once
// The base of everything the engine hands out by weak handle: scene objects, components
// and loaded records. Each live object owns one slot of a process-wide table; a handle
// remembers the slot and its generation, so a handle to a destroyed object reads as empty
// even after the slot was reused.

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
    uint32_t index = 0;  // 0 is the null slot, never handed out
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
    bool IsNull() const { return index == 0; }
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    static Object* Resolve(ObjectId id);  // the live object in that slot, or null
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    static size_t LiveCount();  // live objects in the process, for leak checks

protected:
    Object();

private:
    ObjectId _id;
    std::string _name;
};

// A weak handle to an object, or to an interface that a component implements. It reads as
// null once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) { Reset(pointer); }

    T* Get() const { return _pointer != nullptr && Object::IsAlive(_id) ? _pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return _id; }
    bool IsNull() const { return Get() == nullptr; }

    void Reset(T* pointer = nullptr) {
        _pointer = pointer;
        _id = {};
        if (pointer == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _id = pointer->Id();
        } else {
            const Object* object = dynamic_cast<const Object*>(pointer);
            _id = object != nullptr ? object->Id() : ObjectId{};
            if (object == nullptr) _pointer = nullptr;
        }
    }

    // Two handles are equal when they name the same object (both empty counts as equal).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* _pointer = nullptr;
    ObjectId _id;
};

}  // namespace engine
