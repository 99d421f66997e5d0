#pragma once
// Helpers on scene objects.

#include "engine/core/GameObject.h"

namespace game::SceneObjectExtensions {

// A copy of the object with its children and components, under the same parent and at
// the same local position, rotation and scale; the source is not changed.
engine::GameObject& Clone(const engine::GameObject& source);

}  // namespace game::SceneObjectExtensions
