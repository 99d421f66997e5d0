/*
 * Binds method names in content to C++ functions through one table keyed by component type and
 * method name. Registration fills the table, CheckUiCalls tests a widget's list against it, and
 * InvokeUiCalls looks the methods up again when the widget fires. Methods must be registered
 * before a list naming them is checked, or the check throws.
 */
#include "engine/ui/UiCall.h"

#include <map>

#include "engine/core/ContentError.h"

namespace engine {

namespace {

// A function-local static is built on first use, so registrations may run during static
// initialisation.
std::map<std::pair<std::string, std::string>, UiMethods::Method>& Table() {
    static std::map<std::pair<std::string, std::string>, UiMethods::Method> table;
    return table;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent())
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

}  // namespace

void UiMethods::Add(const std::string& type, const std::string& name, Method method) {
    Table()[{type, name}] = std::move(method);
}

// The first component in the object's order wins; a second one with the same method is not called.
// The type name must match exactly, which the static_cast in the registered functions relies on.
Component* UiMethods::FindTarget(const GameObject& object, const std::string& name) {
    for (const auto& component : object.Components()) {
        if (Table().contains({std::string(component->TypeName()), name})) return component.get();
    }
    return nullptr;
}

void UiMethods::Call(Component& target, const std::string& name, Component& sender) {
    auto found = Table().find({std::string(target.TypeName()), name});
    if (found != Table().end()) found->second(target, sender);
}

void InvokeUiCalls(const UiCalls& calls, Component& sender) {
    const UiCalls snapshot = calls;  // a call may change the widget's own list
    for (const UiCall& call : snapshot) {
        GameObject* object = call.target.Get();
        if (object == nullptr) continue;
        if (Component* target = UiMethods::FindTarget(*object, call.method))
            UiMethods::Call(*target, call.method, sender);
    }
}

// Stops at the first bad entry, with a message such as "Canvas/Menu
// [Toggle]._onValueChanged[0]._target: names no object".
void CheckUiCalls(const UiCalls& calls, const Component& owner, const char* field) {
    for (size_t i = 0; i < calls.size(); ++i) {
        const std::string where = PathOf(owner.GetGameObject()) + " [" + std::string(owner.TypeName()) +
                                  "]." + field + "[" + std::to_string(i) + "]";
        const GameObject* object = calls[i].target.Get();
        if (object == nullptr) throw ContentError(where + "._target: names no object");
        if (UiMethods::FindTarget(*object, calls[i].method) == nullptr) {
            throw ContentError(where + "._method: no component on '" + object->Name() + "' has a method '" +
                               calls[i].method + "'");
        }
    }
}

}  // namespace engine
