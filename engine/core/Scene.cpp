/*
 * Keeps a scene's ordered root list and each root's pointer back to its scene in step.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Scene::AddRoot(GameObject* root, int index) {
    root->_scene = this;
    if (index < 0 || index >= static_cast<int>(_roots.size())) {
        _roots.push_back(root);
    } else {
        _roots.insert(_roots.begin() + index, root);
    }
}

void Scene::RemoveRoot(GameObject* root) {
    auto found = std::find(_roots.begin(), _roots.end(), root);
    if (found != _roots.end()) _roots.erase(found);
    // A root that another scene has already taken over keeps that scene.
    if (root->_scene == this) root->_scene = nullptr;
}

}  // namespace engine
