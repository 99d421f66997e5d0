/*
 * Runs the frame loop and takes objects and components through creation, activation, destruction
 * and scene changes. Frame advances the clock, then gives systems, behaviours and routines their
 * turns, and leaves destroys, scene loads and list clean-up to the end, when no walk over the
 * behaviours is in progress. EnableComponent and DisableComponent own the behaviour list: each
 * listed component knows its slot, and a removed one leaves a null there until Frame closes the
 * gaps. Callbacks may create, disable or destroy things at any point, so flags are set before the
 * callback they guard and work lists are swapped out before they are walked.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Clone.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
Engine* g_instance = nullptr;
}

// The placeholder scene keeps _activeScene non-null before the first load; CreateGameObject and
// VisitSceneRoots dereference it unchecked.
Engine::Engine() : _activeScene(std::make_unique<Scene>("Untitled")) {
    assert(g_instance == nullptr && "one engine at a time");
    g_instance = this;
}

// Scenes go first, while the systems and g_instance still exist, because OnDisable and OnDestroy
// may call the static facades. Clearing g_instance earlier would make Instance() assert inside
// those callbacks.
Engine::~Engine() {
    _tearingDown = true;
    UnloadScene(*_activeScene);
    UnloadScene(_persistentScene);
    ProcessDestroys();
    // Templates get no callbacks; they are simply deleted.
    for (GameObject* root : std::vector<GameObject*>(_assetScene.RootObjects()))
        DeleteObject(*root);
    _systems.clear();
    _objects.clear();
    g_instance = nullptr;
}

Engine& Engine::Instance() {
    assert(g_instance != nullptr && "no engine is running");
    return *g_instance;
}

bool Engine::HasInstance() {
    return g_instance != nullptr;
}

// --- The frame ---------------------------------------------------------------------

void Engine::ReportFailure(const Component& component, const char* callback, const std::exception& failure) {
    // A failing callback ends that callback only, as it would on the device; content
    // errors are not the game's to swallow (Guard lets them through).
    Log::Error(std::string(component.TypeName()) + "." + callback + " on '" +
               component.GetGameObject().Name() + "' failed: " + failure.what());
}

template <class F>
void Engine::ForEachBehaviour(uint8_t skipBit, const char* callback, F&& call) {
    // Components enabled during the walk join the list behind its end and are first
    // called next frame; disabled ones leave a null entry that is skipped, and so does a
    // component whose callback turned out to be the empty base one.
    const size_t count = _behaviours.size();
    // Walks by index because a callback that enables a component pushes onto _behaviours and may
    // reallocate it, which would invalidate iterators. Entries are nulled in place during the
    // walk, so index i keeps its meaning.
    for (size_t i = 0; i < count; ++i) {
        Component* component = _behaviours[i];
        if (component == nullptr || !component->_started || (component->_noFrameCallbacks & skipBit) != 0)
            continue;
        Guard(*component, callback, [&] { call(*component); });
    }
}

// Swapping the list out lets Start queue more components without disturbing the loop. A component
// disabled before its Start is dropped here and queued again by EnableComponent, as _started is
// still false. Disabling and enabling it again before this runs leaves two handles: the first one
// starts it, the second is skipped because _started is set.
void Engine::RunPendingStarts() {
    // Start may create objects whose own Start joins the list; run until it is empty.
    while (!_pendingStart.empty()) {
        std::vector<Handle<Component>> pending;
        pending.swap(_pendingStart);
        for (const Handle<Component>& handle : pending) {
            Component* component = handle.Get();
            if (component == nullptr || component->_started || !component->_enabledCalled) continue;
            component->_started = true;
            Guard(*component, "Start", [&] { component->Start(); });
        }
    }
}

void Engine::Frame(float unscaledDeltaTime) {
    // A negative step becomes 0 and a long stall is cut to the maximum: with a maximum of 0.1, a
    // 0.5 s hitch advances the game by 0.1 s. The unscaled clock gets the clamped value too, so it
    // can fall behind real time.
    const float dt = std::clamp(unscaledDeltaTime, 0.0f, _time.maximumDeltaTime);
    _time.unscaledDeltaTime = dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.unscaledTime += dt;
    _time.time += _time.deltaTime;
    ++_time.frameCount;

    for (auto& system : _systems)
        system->OnFrameBegin();

    RunPendingStarts();
    // Left-over time carries into the next frame. With 0.02 s steps and 0.05 s frames, the first
    // frame runs two steps and keeps 0.01; the next has 0.06 and runs three. A time scale of 0
    // adds nothing, so no step runs.
    _time.accumulator += _time.deltaTime;
    // A small tolerance keeps 50 steps per second of float frame times from drifting.
    while (_time.accumulator >= _time.fixedDeltaTime - 1e-6) {
        _time.accumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        ++_time.fixedStepCount;
        _time.inFixedStep = true;
        ForEachBehaviour(Component::NO_FIXED_UPDATE, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (auto& system : _systems)
            system->OnFixedStep();
        _routines.ResumeFixed();
        _time.inFixedStep = false;
        // Components created during this step are started now, so a further step in the same frame
        // already calls their FixedUpdate.
        RunPendingStarts();
    }

    RunPendingStarts();
    // A component created from here on waits for the next frame's Start, and LateUpdate skips it
    // this frame because _started is false.
    ForEachBehaviour(Component::NO_UPDATE, "Update", [](Component& c) { c.Update(); });
    _routines.ResumeFrame();
    for (auto& system : _systems)
        system->OnUpdate();
    ForEachBehaviour(Component::NO_LATE_UPDATE, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    for (auto& system : _systems)
        system->OnRender();

    ProcessDestroys();
    for (auto& system : _systems)
        system->OnFrameEnd();
    if (!_pendingScene.empty()) {
        std::string name;
        // The request is emptied before loading, so a LoadScene call from an Awake in the new
        // scene survives and is carried out at the end of the next frame.
        name.swap(_pendingScene);
        LoadSceneNow(name);
    }
    // Runs after the scene load, so gaps left by unloading are closed too. Order is kept and slots
    // are renumbered: [A, null, C] becomes [A, C] and C's slot goes from 2 to 1. A stale slot
    // would make DisableComponent clear another component's entry.
    if (_behaviourGaps) {
        _behaviourGaps = false;
        std::erase(_behaviours, nullptr);
        for (size_t i = 0; i < _behaviours.size(); ++i)
            _behaviours[i]->_behaviourSlot = static_cast<int32_t>(i);
    }
}

// --- Objects -------------------------------------------------------------------------

GameObject* Engine::CreateGameObject(std::string name, Scene* scene, bool constructing) {
    detail::MarkFindableChanged();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // Both flags must be set before the Transform is added, because OnComponentAttached reads them
    // to hold back callbacks.
    raw->_constructing = constructing;
    raw->_isAsset = scene == &_assetScene;
    _objects.emplace(raw, std::move(object));
    raw->_transform = raw->AddComponent<Transform>();
    (scene != nullptr ? *scene : *_activeScene).AddRoot(raw);
    return raw;
}

void Engine::FinishConstruction(GameObject& root) {
    // The flag is cleared on the whole tree, inactive objects included, before any Awake runs. An
    // Awake that activates or adds to another object of the tree then gets the normal lifecycle
    // handling there.
    root.VisitHierarchy(true, [](const GameObject& object) {
        const_cast<GameObject&>(object)._constructing = false;
        return true;
    });
    if (!root._isAsset && root.ActiveInHierarchy()) Activate(root);
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    Scene* scene = parent != nullptr ? parent->GetGameObject().GetScene() : _activeScene.get();
    GameObject* copy = CloneHierarchy(*this, original, scene);
    Transform& transform = copy->GetTransform();
    // The parent comes before the pose because position and rotation are world values: under an
    // unrotated, unscaled parent at x = 10, a position of x = 12 must end up as local x = 2.
    // Activation comes last, so Awake sees the final place.
    if (parent != nullptr) transform.SetParent(parent, false);
    if (position != nullptr) transform.SetPosition(*position);
    if (rotation != nullptr) transform.SetRotation(*rotation);
    FinishConstruction(*copy);
    return copy;
}

void Engine::OnComponentAttached(Component& component) {
    GameObject& object = component.GetGameObject();
    // Nothing is lost by returning here: _awoken stays false, and Activate runs Awake and OnEnable
    // once the object becomes active.
    if (object._constructing || object._isAsset || !object.ActiveInHierarchy()) return;
    if (!component._awoken) {
        component._awoken = true;
        Guard(component, "Awake", [&] { component.Awake(); });
    }
    // _enabled is read after Awake, which may have switched the component off; it then gets no
    // OnEnable.
    if (component._enabled && !component._destroyed) EnableComponent(component);
}

// The slot and the flag are in place before OnEnable, so a component that disables itself there is
// removed properly. Data-only components still get OnEnable, but they take no slot and are not
// queued for Start.
void Engine::EnableComponent(Component& component) {
    if (component._enabledCalled) return;
    component._enabledCalled = true;
    if (component.IsBehaviour()) {
        component._behaviourSlot = static_cast<int32_t>(_behaviours.size());
        _behaviours.push_back(&component);
        if (!component._started) _pendingStart.emplace_back(&component);
    }
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void Engine::DisableComponent(Component& component) {
    if (!component._enabledCalled) return;
    component._enabledCalled = false;
    if (component._behaviourSlot >= 0) {
        // Nulled rather than erased, since ForEachBehaviour may be in the middle of the list.
        // Erasing entry 2 during its own call would move entry 3 into its place, and the walk
        // would go on to 3 and miss it.
        _behaviours[static_cast<size_t>(component._behaviourSlot)] = nullptr;
        _behaviourGaps = true;
        component._behaviourSlot = -1;
    }
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void Engine::Activate(GameObject& root) {
    // Pre-order over the part of the tree that is now active; each component gets Awake
    // (the first time) then OnEnable before the next component is visited.
    root.VisitHierarchy(false, [&](const GameObject& constObject) {
        GameObject& object = const_cast<GameObject&>(constObject);
        // By index, as Awake or OnEnable may add components to this object. One added that way was
        // already handled by OnComponentAttached, and its flags make the second visit do nothing.
        for (size_t i = 0; i < object._components.size(); ++i) {
            Component& component = *object._components[i];
            if (component._destroyed || !object.ActiveInHierarchy()) continue;
            if (!component._awoken) {
                component._awoken = true;
                Guard(component, "Awake", [&] { component.Awake(); });
            }
            // Activity is checked again because Awake may have deactivated the object.
            if (component._enabled && object.ActiveInHierarchy()) EnableComponent(component);
        }
        return true;
    });
}

// The walk must include inactive objects: SetObjectActive has already cleared the root's flag, so
// an active-only walk would find nothing. Unlike disabling a single component, this also stops
// routines and drops delayed calls. _enabled is left alone, so Activate can bring the same
// components back.
void Engine::Deactivate(GameObject& root) {
    root.VisitHierarchy(true, [&](const GameObject& constObject) {
        GameObject& object = const_cast<GameObject&>(constObject);
        for (size_t i = 0; i < object._components.size(); ++i) {
            Component& component = *object._components[i];
            DisableComponent(component);
            _routines.StopAll(component.Id());
            component._invokes.clear();
        }
        return true;
    });
}

void Engine::SetObjectActive(GameObject& object, bool active) {
    if (object._activeSelf == active) return;
    detail::MarkFindableChanged();
    const bool wasActive = object.ActiveInHierarchy();
    object._activeSelf = active;
    if (object._constructing || object._isAsset) return;
    const bool isActive = object.ActiveInHierarchy();
    // Under an inactive parent only the object's own flag changes; Activate reaches it when the
    // parent is switched on.
    if (wasActive == isActive) return;
    if (isActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Engine::SetComponentEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled) return;
    component._enabled = enabled;
    GameObject& object = component.GetGameObject();
    // Before Awake the new value is just stored, and Activate or OnComponentAttached acts on it
    // later.
    if (object._constructing || object._isAsset || !component._awoken || component._destroyed) return;
    if (!object.ActiveInHierarchy()) return;
    if (enabled) {
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

void Engine::ReparentRoot(GameObject& object, Transform* oldParent, Transform* newParent) {
    if (oldParent == newParent) return;
    detail::MarkFindableChanged();
    // Only roots hold a scene pointer, so a child's scene is found through its old parent. It is
    // read before _scene is cleared, so a detached child becomes a root in the scene it was
    // already in.
    Scene* scene = oldParent != nullptr ? oldParent->GetGameObject().GetScene() : object._scene;
    if (oldParent == nullptr && object._scene != nullptr) object._scene->RemoveRoot(&object);
    object._scene = nullptr;
    if (newParent == nullptr) (scene != nullptr ? *scene : *_activeScene).AddRoot(&object);
}

void Engine::Destroy(Object* object) {
    if (object == nullptr) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (gameObject->_destroyPending) return;
        gameObject->_destroyPending = true;
    } else if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    // An id is queued instead of a pointer because the object may be gone when its turn comes, for
    // example a component whose object was destroyed earlier in the same batch. The id then
    // resolves to null and is skipped.
    _pendingDestroy.push_back(object->Id());
}

void Engine::DestroyAfter(Object* object, float seconds) {
    if (object == nullptr) return;
    if (seconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // The deadline is in scaled time: 1.5 s requested at 10.0 falls due at 11.5, and a time scale
    // of 0 holds it back.
    _delayedDestroys.push_back({object->Id(), _time.time + seconds});
}

void Engine::ProcessDestroys() {
    for (size_t i = 0; i < _delayedDestroys.size();) {
        if (_delayedDestroys[i].at <= _time.time) {
            if (Object* object = Object::Resolve(_delayedDestroys[i].id)) Destroy(object);
            // The last entry fills the hole and i stays put so that entry is tested next: with a
            // due, [a, b, c] becomes [c, b].
            _delayedDestroys[i] = _delayedDestroys.back();
            _delayedDestroys.pop_back();
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!_pendingDestroy.empty()) {
        std::vector<ObjectId> pending;
        pending.swap(_pendingDestroy);
        for (ObjectId id : pending) {
            Object* object = Object::Resolve(id);
            if (object == nullptr) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyComponentNow(*component);
            }
        }
    }
}

void Engine::DestroyComponentNow(Component& component) {
    if (component._destroyed) return;
    DisableComponent(component);
    _routines.StopAll(component.Id());
    component._invokes.clear();
    // Set before OnDestroy so that a SetEnabled call from inside it cannot list the component
    // again. One that was never awoken gets no OnDestroy.
    component._destroyed = true;
    if (component._awoken) Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    auto& list = component.GetGameObject()._components;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    // This frees the component, so the reference must not be used afterwards.
    if (found != list.end()) list.erase(found);
}

void Engine::DestroyNow(GameObject& root) {
    // The whole tree goes: OnDisable over it in pre-order, then OnDestroy in pre-order,
    // then the objects are deleted and their handles read empty.
    std::vector<GameObject*> tree;
    root.VisitHierarchy(true, [&](const GameObject& object) {
        tree.push_back(const_cast<GameObject*>(&object));
        return true;
    });
    for (GameObject* object : tree) {
        // Marks descendants as well, so a Destroy call on one of them from a callback is ignored.
        object->_destroyPending = true;
        for (auto& component : object->_components) {
            DisableComponent(*component);
            _routines.StopAll(component->Id());
            component->_invokes.clear();
        }
    }
    for (GameObject* object : tree) {
        for (auto& component : object->_components) {
            if (component->_destroyed) continue;
            component->_destroyed = true;
            if (component->_awoken) Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    DeleteObject(root);
}

void Engine::DeleteObject(GameObject& root) {
    Transform& transform = root.GetTransform();
    if (transform.Parent() != nullptr) {
        auto& siblings = transform.Parent()->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &transform));
        transform._parent = nullptr;
    } else if (root._scene != nullptr) {
        root._scene->RemoveRoot(&root);
    }
    std::vector<GameObject*> tree;
    root.VisitHierarchy(true, [&](const GameObject& object) {
        tree.push_back(const_cast<GameObject*>(&object));
        return true;
    });
    // Links are cut throughout the tree before anything is deleted, because parents are erased
    // ahead of their children and would leave dangling pointers.
    for (GameObject* object : tree) {
        for (Transform* child : object->GetTransform()._children)
            child->_parent = nullptr;
        object->GetTransform()._children.clear();
    }
    for (GameObject* object : tree) {
        for (auto& component : object->_components) {
            // Catches a component that a callback enabled again during the destroy; its list entry
            // would otherwise outlive it.
            if (component->_behaviourSlot >= 0) {
                _behaviours[static_cast<size_t>(component->_behaviourSlot)] = nullptr;
                _behaviourGaps = true;
                component->_behaviourSlot = -1;
            }
        }
        _objects.erase(object);
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Works on the root, so passing a child keeps its whole tree.
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root._scene == &_persistentScene || root._isAsset) return;
    if (root._scene != nullptr) root._scene->RemoveRoot(&root);
    _persistentScene.AddRoot(&root);
}

// --- Scenes --------------------------------------------------------------------------

void Engine::UnloadScene(Scene& scene) {
    for (GameObject* root : std::vector<GameObject*>(scene.RootObjects()))
        Destroy(root);
    // Runs the entire queue, so objects of other scenes already waiting for destruction go now
    // too.
    ProcessDestroys();
}

void Engine::LoadScene(const std::string& name) {
    // Only the name is kept: with several calls in one frame, the last one wins.
    _pendingScene = name;
}

void Engine::LoadSceneNow(const std::string& name) {
    // Checked before unloading, so a missing loader leaves the current scene intact.
    if (!_sceneLoader) throw ContentError("no scene loader is set; cannot load scene '" + name + "'");
    UnloadScene(*_activeScene);
    _activeScene = std::make_unique<Scene>(name);
    _sceneLoader(name, *_activeScene);
    // Walks a copy, since an Awake may add roots or move its own to the persistent scene. Roots
    // later in the copy are still under construction while earlier ones awake.
    for (GameObject* root : std::vector<GameObject*>(_activeScene->RootObjects())) {
        if (Object::IsAlive(root->Id())) FinishConstruction(*root);
    }
}

// --- Application ---------------------------------------------------------------------

void Engine::NotifyApplicationPause(bool paused) {
    // The copy holds the enabled behaviours, whether or not Start has run; one enabled by a
    // handler during the walk is not told.
    for (Component* component : std::vector<Component*>(_behaviours)) {
        if (component == nullptr || !Object::IsAlive(component->Id())) continue;
        Guard(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void Engine::NotifyApplicationQuit() {
    for (Component* component : std::vector<Component*>(_behaviours)) {
        if (component == nullptr || !Object::IsAlive(component->Id())) continue;
        Guard(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
}

// --- Facades -------------------------------------------------------------------------

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Instance().Instantiate(original, parent);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Engine::Instance().Instantiate(original, parent, &position, &rotation);
}

void Destroy(Object* object) {
    Engine::Instance().Destroy(object);
}
void Destroy(Object* object, float delaySeconds) {
    Engine::Instance().DestroyAfter(object, delaySeconds);
}
void DontDestroyOnLoad(GameObject& object) {
    Engine::Instance().DontDestroyOnLoad(object);
}
void VisitLoadedSceneRoots(const std::function<bool(GameObject&)>& visitor) {
    Engine::Instance().VisitSceneRoots(visitor);
}

void SceneManager::LoadScene(const std::string& name) {
    Engine::Instance().LoadScene(name);
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Instance().ActiveScene();
}

}  // namespace engine
