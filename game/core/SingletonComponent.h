#pragma once
// The base of components of which one instance lives for the whole run, reachable from
// anywhere: `class InputManager : public SingletonComponent<InputManager>`.
//
// The first instance registered wins and is kept across scene loads; an instance created
// while another is live destroys its whole object. Subclasses that override Awake or
// OnDestroy call the base first and, in Awake, stop when IsInstance() is false.

#include "engine/core/GameObject.h"
#include "engine/core/ProcessHooks.h"

namespace game {

template <class T>
class SingletonComponent : public engine::Component {
public:
    // The registered instance; when none is, the first active T in the loaded scenes
    // (registered from then on), or null.
    static T* Instance() {
        RegisterResetHook();
        if (T* registered = _instance.Get()) return registered;
        // Scenes without one (the sandboxes) ask on every shot. With no T alive the answer
        // is plain; else a miss holds until something that could be a T appears (bullets
        // keep making objects, so that alone would search the scenes at most shots).
        if (_live == 0) return nullptr;
        if (_missedAt == engine::FindableVersion()) return nullptr;
        _instance.Reset(engine::FindObjectOfType<T>());
        if (_instance.Get() == nullptr) _missedAt = engine::FindableVersion();
        return _instance.Get();
    }

    void Awake() override {
        T* const self = static_cast<T*>(this);
        T* const registered = Instance();
        if (registered != nullptr && registered != self) {
            engine::Destroy(&GetGameObject());
            return;
        }
        _instance.Reset(self);
        engine::DontDestroyOnLoad(GetGameObject());
    }

    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

protected:
    SingletonComponent() { ++_live; }
    ~SingletonComponent() override { --_live; }

    bool IsInstance() const { return _instance.Get() == static_cast<const T*>(this); }

private:
    static void RegisterResetHook() {
        static const bool registered = [] {
            engine::AddProcessResetHook([] {
                _instance.Reset();
                _missedAt = UINT64_MAX;
            });
            return true;
        }();
        (void)registered;
    }

    inline static engine::Handle<T> _instance;
    inline static uint64_t _missedAt = UINT64_MAX;  // FindableVersion() of the last miss
    inline static int _live = 0;                    // every T alive, in any scene or template
};

}  // namespace game
