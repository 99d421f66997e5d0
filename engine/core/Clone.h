#pragma once
// Copying objects with their authored fields. References that point into the copied tree
// are remapped to the copy; references outside it stay as they are.

#include <unordered_map>

namespace engine {

class Engine;
class GameObject;
class Object;
class Scene;
class Component;

using ObjectRemap = std::unordered_map<const Object*, Object*>;

// A constructing copy of the tree (no callbacks yet) at the root of `scene`.
GameObject* CloneHierarchy(Engine& engine, const GameObject& original, Scene* scene);

// Copies every authored field of `source` onto `destination` (same type), remapping references.
void CopyFields(Component& source, Component& destination, const ObjectRemap& remap);

}  // namespace engine
