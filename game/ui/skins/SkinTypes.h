/*
 * Declares the single entry point that registers the skin components and handlers.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSkinTypes(engine::TypeRegistry& registry);

}  // namespace game
