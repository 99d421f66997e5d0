/*
 * Instantiates the source under its own parent, then writes the source's local position, rotation
 * and scale onto the copy, whatever instantiation left there.
 */
#include "game/core/SceneObjectExtensions.h"

namespace game::SceneObjectExtensions {

engine::GameObject& Clone(const engine::GameObject& source) {
    const engine::Transform& from = source.GetTransform();
    engine::GameObject& copy = *engine::Instantiate(source, from.Parent());
    engine::Transform& to = copy.GetTransform();
    to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    return copy;
}

}  // namespace game::SceneObjectExtensions
