/*
 * Implements the out-of-line part of a scene object: walking up the parents for its scene and
 * active state, taking ownership of components, and searching the scenes by name or tag. Creation
 * and activation are handed to the Engine singleton, while Attach stores the component here first
 * and then reports it. A process-wide counter moves on with every attachment, so a caller that
 * remembered a failed search knows to look again.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return Engine::Instance().CreateGameObject(std::move(name));
}

Scene* GameObject::GetScene() const {
    // Only the root's _scene is read, so the answer follows an object when it moves under another
    // parent.
    const Transform* root = _transform;
    while (root->Parent() != nullptr)
        root = root->Parent();
    return root->GetGameObject()._scene;
}

void GameObject::SetLayer(int layer) {
    // An out-of-range layer is logged and the old one stays: 31 is taken, 32 is refused.
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject '" + Name() + "': layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    _layer = layer;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = _transform; t != nullptr; t = t->Parent()) {
        if (!t->GetGameObject()._activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    Engine::Instance().SetObjectActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    detail::MarkFindableChanged();
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // Until _transform is set the engine is not told, so a component attached before that gets no
    // notice from here.
    if (_transform != nullptr) Engine::Instance().OnComponentAttached(*raw);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> component = TypeRegistry::Instance().CreateComponent(typeName);
    if (component == nullptr) return nullptr;
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

namespace {

uint64_t findableVersion = 0;

}  // namespace

uint64_t FindableVersion() {
    return findableVersion;
}

namespace detail {

void MarkFindableChanged() {
    ++findableVersion;
}

Object* AsObject(GameObject& owner) {
    return &owner;
}

std::vector<Object*> ComponentsOf(GameObject& owner) {
    std::vector<Object*> components;
    // GetComponents skips destroyed components and keeps attach order, so a reference field picks
    // the earliest live match.
    for (Component* component : owner.GetComponents<Component>())
        components.push_back(component);
    return components;
}

}  // namespace detail

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Instance().VisitSceneRoots([&](GameObject& root) {
        root.VisitHierarchy(false, [&](const GameObject& object) {
            // A match makes both lambdas return false, which ends the walk at the first hit in
            // pre-order; inactive branches are passed over.
            if (object.Name() == name) found = const_cast<GameObject*>(&object);
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Instance().VisitSceneRoots([&](GameObject& root) {
        root.VisitHierarchy(false, [&](const GameObject& object) {
            if (object.CompareTag(tag)) found = const_cast<GameObject*>(&object);
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine::Instance().VisitSceneRoots([&](GameObject& root) {
        root.VisitHierarchy(false, [&](const GameObject& object) {
            if (object.CompareTag(tag)) found.push_back(const_cast<GameObject*>(&object));
            return true;
        });
        return true;
    });
    return found;
}

}  // namespace engine
