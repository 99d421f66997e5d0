#pragma once
// Registers the render module's component types.

namespace engine {

class TypeRegistry;
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
