#pragma once
// A component: behaviour or data attached to a scene object. The engine calls its
// lifecycle methods in this order: Awake and OnEnable inside creation (or at the first
// activation), Start before the first Update or FixedUpdate, then Update / FixedUpdate /
// LateUpdate each frame while the object is active and the component enabled; OnDisable
// when either goes off; OnDisable then OnDestroy at the end of the frame it was destroyed in.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    virtual std::string_view TypeName() const = 0;  // the name content files use
    virtual void VisitFields(FieldVisitor& visitor);
    // After content set its authored fields: throws ContentError("_field: why") for values
    // the component cannot work with, so a broken file stops the load, not the game later.
    virtual void OnValidate() {}

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines owned by this component. Starting one runs it at once, up to its first wait;
    // on an inactive or disabled component it is dropped and the handle is empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // Named delayed calls that can be cancelled before they run (scaled time).
    void Invoke(std::string name, std::function<void()> action, float delay);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Lifecycle (Update, FixedUpdate and LateUpdate are below).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Application notifications: focus lost or minimised (true, then false on return) and quit.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Physics contacts, delivered to the components of both objects.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    // Whether the engine lists this component for the per-frame callbacks; data-only
    // components (transforms, colliders, renderers) say no and cost nothing per frame.
    virtual bool IsBehaviour() const { return true; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;

    // The per-frame callbacks, for subclasses to override; the engine calls them. Most
    // behaviours override one or none, so these base versions tell the engine to stop
    // calling: a subclass cannot call them (they are private here), so a component that
    // reaches one has no override of its own.
    virtual void Update() { _noFrameCallbacks |= NO_UPDATE; }
    virtual void FixedUpdate() { _noFrameCallbacks |= NO_FIXED_UPDATE; }
    virtual void LateUpdate() { _noFrameCallbacks |= NO_LATE_UPDATE; }
    static constexpr uint8_t NO_UPDATE = 1;
    static constexpr uint8_t NO_FIXED_UPDATE = 2;
    static constexpr uint8_t NO_LATE_UPDATE = 4;

    struct NamedInvoke {
        std::string name;
        RoutineHandle routine;
    };

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    uint8_t _noFrameCallbacks = 0;  // NO_... bits: callbacks found not overridden
    int32_t _behaviourSlot = -1;    // index in the engine's update list, or -1
    std::vector<NamedInvoke> _invokes;
};

// Declares the name content files use for a component class. The class is registered
// with TypeRegistry by its module's registration function.
#define CHOPPER_COMPONENT(Type)                          \
    static constexpr std::string_view TYPE_NAME = #Type; \
    std::string_view TypeName() const override {         \
        return TYPE_NAME;                                \
    }

}  // namespace engine
