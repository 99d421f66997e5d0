#pragma once
// Calls authored in content: a widget's list of {"_target": {"path": "..."}, "_method":
// "OnClickStartButton"} entries, each calling a method on a component of the target
// object. Methods are registered by name, for the component type that has them, by the
// module that defines the type:
//     UiMethods::Register<BuildPhaseWindow>("OnClickStartButton", &BuildPhaseWindow::OnClickStartButton);
// A method may take no argument, or the widget that raised the call (a dropdown hands
// itself to OnPresetDropdownValueChanged).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

struct UiCall {
    Handle<GameObject> target;
    std::string method;

    void VisitFields(FieldVisitor& v) {
        Field(v, "_target", target);
        Field(v, "_method", method);
    }
};
using UiCalls = std::vector<UiCall>;

class UiMethods {
public:
    using Method = std::function<void(Component& target, Component& sender)>;

    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(std::string(T::TYPE_NAME), name,
            [method](Component& target, Component&) { (static_cast<T&>(target).*method)(); });
    }
    template <class T, class S>
    static void Register(const std::string& name, void (T::*method)(S&)) {
        Add(std::string(T::TYPE_NAME), name, [method](Component& target, Component& sender) {
            if (auto* typed = dynamic_cast<S*>(&sender)) (static_cast<T&>(target).*method)(*typed);
        });
    }

    // The component on `object` with a method of that name, or null.
    static Component* FindTarget(const GameObject& object, const std::string& name);
    static void Call(Component& target, const std::string& name, Component& sender);

private:
    static void Add(const std::string& type, const std::string& name, Method method);
};

// Runs each call in order; a call whose target object is gone is skipped.
void InvokeUiCalls(const UiCalls& calls, Component& sender);
// Throws ContentError naming the widget and the field when a call names no target or a
// method that no component of its target has.
void CheckUiCalls(const UiCalls& calls, const Component& owner, const char* field);

}  // namespace engine
