/*
 * Answers name lookups over an animator controller's lists and checks those lists once they are
 * loaded. Lookups are linear and give the first match or -1. OnLoaded uses the same lookups to
 * prove that names are unique and references resolve, which lets Animator index parameters and
 * states without checks of its own.
 */
#include "engine/render/AnimatorController.h"

#include <fmt/format.h>

#include "engine/core/ContentError.h"

namespace engine {

namespace {

template <class T, class F>
int IndexWhere(const std::vector<T>& list, F&& matches) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (matches(list[i])) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int AnimatorController::ParameterIndex(std::string_view name) const {
    return IndexWhere(_parameters, [name](const AnimatorParameter& p) { return p._name == name; });
}

int AnimatorController::StateIndex(std::string_view name) const {
    return IndexWhere(_states, [name](const AnimatorState& s) { return s._name == name; });
}

// -1 tells Animator that there is nothing to enter.
int AnimatorController::DefaultStateIndex() const {
    if (_states.empty()) return -1;
    return _defaultState.empty() ? 0 : StateIndex(_defaultState);
}

void AnimatorController::OnLoaded() {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        const std::string& name = _parameters[i]._name;
        // The lookup returns the first match, so a repeated name gives a smaller index than its
        // own: if entries 1 and 3 share a name, entry 3 finds 1 and is refused.
        if (name.empty() || ParameterIndex(name) != static_cast<int>(i))
            throw ContentError(
                fmt::format("AnimatorController._parameters[{}]._name: '{}' is empty or repeated", i, name));
    }
    for (size_t i = 0; i < _states.size(); ++i) {
        const std::string& name = _states[i]._name;
        if (name.empty() || StateIndex(name) != static_cast<int>(i))
            throw ContentError(
                fmt::format("AnimatorController._states[{}]._name: '{}' is empty or repeated", i, name));
    }
    if (!_defaultState.empty() && StateIndex(_defaultState) < 0)
        throw ContentError("AnimatorController._defaultState: no state '" + _defaultState + "'");
    for (size_t i = 0; i < _transitions.size(); ++i) {
        const AnimatorTransition& transition = _transitions[i];
        // An empty _from is let through because it stands for any state. An empty _to fails below,
        // since no state has an empty name by now.
        if (!transition._from.empty() && StateIndex(transition._from) < 0)
            throw ContentError(
                fmt::format("AnimatorController._transitions[{}]._from: no state '{}'", i, transition._from));
        if (StateIndex(transition._to) < 0)
            throw ContentError(
                fmt::format("AnimatorController._transitions[{}]._to: no state '{}'", i, transition._to));
        for (size_t c = 0; c < transition._conditions.size(); ++c) {
            const std::string& parameter = transition._conditions[c]._parameter;
            // Animator::TakeTransition uses this index directly on the parameter list, so an
            // unknown name has to stop here.
            if (ParameterIndex(parameter) < 0) {
                throw ContentError(fmt::format(
                    "AnimatorController._transitions[{}]._conditions[{}]._parameter: no parameter '{}'", i, c,
                    parameter));
            }
        }
    }
}

}  // namespace engine
