#pragma once
// Component and record types by the names content files use. Each module registers its
// types in one function (RegisterCoreTypes, RegisterPhysicsTypes, ...), called at start-up.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Record;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    void RegisterComponent() {
        _components[std::string(T::TYPE_NAME)] = [] { return std::unique_ptr<Component>(new T()); };
    }
    template <class T>
    void RegisterRecord() {
        _records[std::string(T::TYPE_NAME)] = [] { return std::unique_ptr<Record>(new T()); };
    }

    std::unique_ptr<Component> CreateComponent(std::string_view name) const;  // null if unknown
    std::unique_ptr<Record> CreateRecord(std::string_view name) const;        // null if unknown
    bool HasComponent(std::string_view name) const;
    std::vector<std::string> ComponentNames() const;  // in name order

private:
    // Content names every component it builds: found by hash, as a start builds thousands.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    template <class T>
    using Factories =
        std::unordered_map<std::string, std::function<std::unique_ptr<T>()>, NameHash, std::equal_to<>>;

    Factories<Component> _components;
    Factories<Record> _records;
};

void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace engine
