#pragma once
// The running engine: scenes and their objects, time, routines, the random generator and
// the systems (physics, tweens, input, rendering) that plug into the frame. One instance
// runs at a time and backs the static facades (Time, SceneManager, Random, ...); tests
// create a fresh one for each test. Components reach it through those facades and
// GameObject.h (create, copy, destroy, find); this header is for systems, the app and tests.
//
// One frame, in order:
//   1. systems' OnFrameBegin (input)
//   2. pending Start calls, then each fixed step of 0.02 s scaled time:
//      FixedUpdate, systems' OnFixedStep (physics and its callbacks), fixed-step routines
//   3. pending Start calls, Update
//   4. routines whose waits are over
//   5. systems' OnUpdate (tweens)
//   6. LateUpdate
//   7. systems' OnRender
//   8. pending destroys, then a pending scene load

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Fills a scene by name: creates its objects (constructing, see CreateGameObject) and
// resolves their references. Throws ContentError when the scene is missing or broken.
using SceneLoader = std::function<void(const std::string& name, Scene& scene)>;

class Engine {
public:
    Engine();
    ~Engine();  // destroys every object with its callbacks, then the systems
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool HasInstance();

    // Systems, run in the order they were added.
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& raw = *system;
        _systemsByType[typeid(S)] = system.get();
        _systems.push_back(std::move(system));
        return raw;
    }
    template <class S>
    S* GetSystem() const {
        auto found = _systemsByType.find(typeid(S));
        return found == _systemsByType.end() ? nullptr : static_cast<S*>(found->second);
    }

    void Frame(float unscaledDeltaTime);
    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }
    RoutineScheduler& Routines() { return _routines; }
    RandomGenerator& GetRandom() { return _random; }

    // Objects. A constructing object gets no callbacks until FinishConstruction.
    GameObject* CreateGameObject(std::string name, Scene* scene = nullptr, bool constructing = false);
    void FinishConstruction(GameObject& root);
    // A copy of the tree with its authored fields; references inside the tree point at the
    // copy. Under a parent the copy keeps the original's local pose; a given position and
    // rotation are world values, set before the copy's Awake.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                            const Vector3* position = nullptr, const Quaternion* rotation = nullptr);
    void Destroy(Object* object);  // a GameObject or a Component, at the end of the frame
    void DestroyAfter(Object* object, float seconds);
    void DontDestroyOnLoad(GameObject& object);

    // Scenes.
    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return _persistentScene; }
    Scene& AssetScene() { return _assetScene; }
    void SetSceneLoader(SceneLoader loader) { _sceneLoader = std::move(loader); }
    void LoadScene(const std::string& name);     // at the end of this frame
    void LoadSceneNow(const std::string& name);  // outside a frame: start-up and tests
    bool IsSceneLoadPending() const { return !_pendingScene.empty(); }

    // Calls visitor on each root of the active scene, then of the persistent scene;
    // stops when it returns false.
    template <class F>
    void VisitSceneRoots(F&& visitor) {
        for (Scene* scene : {_activeScene.get(), &_persistentScene}) {
            for (GameObject* root : std::vector<GameObject*>(scene->RootObjects())) {
                if (!visitor(*root)) return;
            }
        }
    }

    // Application notifications, delivered to every active component.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    size_t ObjectCount() const { return _objects.size(); }

    // Runs one callback of a component the way the frame does: a failure is logged and
    // ends that callback only; content errors go on up. Systems that call components
    // (physics contacts, tweens) use it too. A template, as the frame runs hundreds of
    // callbacks and each would otherwise wrap its call in a std::function.
    template <class F>
    void Guard(Component& component, const char* callback, F&& call) {
        try {
            call();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& failure) {
            ReportFailure(component, callback, failure);
        }
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static void ReportFailure(const Component& component, const char* callback,
                              const std::exception& failure);

    // Called by GameObject and Component.
    void OnComponentAttached(Component& component);
    void SetObjectActive(GameObject& object, bool active);
    void SetComponentEnabled(Component& component, bool enabled);
    void ReparentRoot(GameObject& object, Transform* oldParent, Transform* newParent);

    void Activate(GameObject& object);    // subtree became active in hierarchy
    void Deactivate(GameObject& object);  // subtree became inactive in hierarchy
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunPendingStarts();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DeleteObject(GameObject& object);
    void UnloadScene(Scene& scene);
    template <class F>
    void ForEachBehaviour(uint8_t skipBit, const char* callback, F&& call);

    TimeState _time;
    RoutineScheduler _routines{_time};
    RandomGenerator _random;

    std::vector<std::unique_ptr<IEngineSystem>> _systems;
    std::unordered_map<std::type_index, IEngineSystem*> _systemsByType;

    std::unique_ptr<Scene> _activeScene;
    Scene _persistentScene{"DontDestroyOnLoad"};
    Scene _assetScene{"Assets"};
    SceneLoader _sceneLoader;
    std::string _pendingScene;

    std::unordered_map<Object*, std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _behaviours;  // enabled behaviours; null marks a removed entry
    bool _behaviourGaps = false;          // a null entry awaits the end of the frame
    std::vector<Handle<Component>> _pendingStart;
    std::vector<ObjectId> _pendingDestroy;
    struct DelayedDestroy {
        ObjectId id;
        double at;  // scaled time
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    bool _quitRequested = false;
    bool _tearingDown = false;
};

}  // namespace engine
