#pragma once
// A scene object: a name, a tag, a layer, an active flag, one Transform and components.
// Objects are created by GameObject::Create and Instantiate and destroyed by Destroy, which
// takes effect at the end of the frame. This header is all a component needs of objects;
// the engine behind the facades is in Engine.h, for systems, the app and tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new empty active object at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject");

    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyPending() const { return _destroyPending; }
    bool IsAsset() const { return _isAsset; }  // a loaded template, never live in a scene

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::string_view typeName);  // by registered name; null if unknown

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (auto* typed = As<T>(component.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (auto* typed = As<T>(component.get())) found.push_back(typed);
        }
        return found;
    }
    // Self first, then descendants in pre-order; inactive objects only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& object) {
            for (T* component : object.GetComponents<T>())
                found.push_back(component);
            return true;
        });
        return found;
    }
    // Self, then each ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = _transform; t != nullptr; t = t->Parent()) {
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Finds over the loaded scenes, among active objects.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Walks self then descendants in pre-order; the visitor returns false to stop.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visitor) const {
        if (!includeInactive && !ActiveInHierarchy()) return true;
        if (!visitor(*this)) return false;
        for (const Transform* child : _transform->Children()) {
            if (!child->GetGameObject().VisitHierarchy(includeInactive, visitor)) return false;
        }
        return true;
    }

private:
    friend class Engine;

    // Finds by type run every frame (a UI layout pass asks each object for its rect, fitter
    // and layout group). The game is one binary, so a type has one type_info and its
    // address says which type it is: comparing addresses skips the name compare libstdc++
    // falls back to. A final type is matched by its exact type; for any other, whether a
    // component type is a T is learnt once, so only a match pays for the cast.
    template <class T>
    static T* As(Component* component) {
        const std::type_info* type = &typeid(*component);
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return type == &typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            thread_local std::unordered_map<const std::type_info*, bool> known;
            auto [entry, learnt] = known.try_emplace(type, false);
            if (learnt) entry->second = dynamic_cast<T*>(component) != nullptr;
            return entry->second ? dynamic_cast<T*>(component) : nullptr;
        }
    }
    friend class Transform;
    friend class Scene;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _isAsset = false;
    bool _constructing = false;  // inside Instantiate or a content load: no callbacks yet
    Scene* _scene = nullptr;     // for roots; children take their root's
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;  // the transform is the first
};

// Making, copying and destroying objects, over the running engine.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Instantiates the object a component sits on and returns the copy's matching component.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    const GameObject& source = original.GetGameObject();
    GameObject* copy = Instantiate(source, parent);
    const auto& sourceComponents = source.Components();
    for (size_t i = 0; i < sourceComponents.size(); ++i) {
        if (sourceComponents[i].get() == &original) {
            return static_cast<T*>(copy->Components()[i].get());
        }
    }
    return nullptr;
}
void Destroy(Object* object);  // a GameObject or a Component, at the end of the frame
void Destroy(Object* object, float delaySeconds);
void DontDestroyOnLoad(GameObject& object);

// Calls visitor on each root of the active scene, then of the persistent scene; stops when
// it returns false.
void VisitLoadedSceneRoots(const std::function<bool(GameObject&)>& visitor);

// Grows whenever a find over the loaded scenes could find something it did not before: an
// object made, a component added, an object switched on or moved to another parent. A
// caller may remember a miss until it changes. It counts for the whole process, so a miss
// remembered under one engine is never trusted under the next.
uint64_t FindableVersion();
namespace detail {
void MarkFindableChanged();
}  // namespace detail

// Finds of components over the loaded scenes, among active objects.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    VisitLoadedSceneRoots([&](GameObject& root) {
        found = root.GetComponentInChildren<T>();
        return found == nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    VisitLoadedSceneRoots([&](GameObject& root) {
        for (T* component : root.GetComponentsInChildren<T>())
            found.push_back(component);
        return true;
    });
    return found;
}

}  // namespace engine
