/*
 * Builds components and records from the names content uses, by running the factory stored under
 * each name.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "engine/core/Transform.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    // Constructed on the first call, so registration code can use it whatever order other statics
    // are set up in.
    static TypeRegistry registry;
    return registry;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) const {
    auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second();
}

std::unique_ptr<Record> TypeRegistry::CreateRecord(std::string_view name) const {
    auto found = _records.find(name);
    return found == _records.end() ? nullptr : found->second();
}

bool TypeRegistry::HasComponent(std::string_view name) const {
    return _components.contains(name);
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : _components)
        names.push_back(name);
    // The hash map iterates in no fixed order, so the sort is what gives callers a stable list.
    std::sort(names.begin(), names.end());
    return names;
}

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Transform>();
}

}  // namespace engine
