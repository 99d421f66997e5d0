/*
 * Gives components their shortcuts to the owning object and their timed work. Coroutines are
 * handed to the engine's routine system, and Invoke is built on them: it starts a small waiting
 * routine and keeps its handle under a name, so that it can be cancelled or asked about later.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The parameters are taken by value because the coroutine outlives the call; references would
// dangle once it waits.
Routine InvokeAfter(float delay, std::function<void()> action) {
    co_await Wait(delay);
    action();
}

}  // namespace

Component::~Component() = default;

void Component::VisitFields(FieldVisitor&) {}

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::Tag() const {
    return _gameObject->Tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    Engine::Instance().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _enabledCalled;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The component's own enabled flag is not consulted, so a disabled one on an active object can
    // still start routines. A refusal returns an empty handle.
    if (_destroyed || !_gameObject->ActiveInHierarchy() || _gameObject->IsAsset()) return {};
    return Engine::Instance().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    Engine::Instance().Routines().Stop(routine);
}

void Component::StopAllCoroutines() {
    Engine::Instance().Routines().StopAll(Id());
}

void Component::Invoke(std::string name, std::function<void()> action, float delay) {
    // Finished entries are swept out here, which keeps the list from growing with repeated calls.
    std::erase_if(_invokes, [](const NamedInvoke& invoke) { return !invoke.routine.IsRunning(); });
    RoutineHandle routine = StartCoroutine(InvokeAfter(delay, std::move(action)));
    if (routine.IsRunning()) _invokes.push_back({std::move(name), std::move(routine)});
}

void Component::CancelInvoke(std::string_view name) {
    // Names may repeat, so two pending calls named "Fire" are both stopped.
    for (NamedInvoke& invoke : _invokes) {
        if (invoke.name == name) StopCoroutine(invoke.routine);
    }
    std::erase_if(_invokes, [&](const NamedInvoke& invoke) { return invoke.name == name; });
}

void Component::CancelInvoke() {
    for (NamedInvoke& invoke : _invokes)
        StopCoroutine(invoke.routine);
    _invokes.clear();
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(_invokes.begin(), _invokes.end(), [&](const NamedInvoke& invoke) {
        // An entry can outlast its routine until the next sweep, so the name alone is not enough.
        return invoke.name == name && invoke.routine.IsRunning();
    });
}

}  // namespace engine
