#pragma once
// A loaded scene: its name and its root objects in order. The engine keeps the active
// scene, the persistent scene (objects kept across loads) and a scene of loaded templates
// that never runs.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<GameObject*>& RootObjects() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    void AddRoot(GameObject* root, int index = -1);
    void RemoveRoot(GameObject* root);

    std::string _name;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
