#pragma once
// Registers the virtual-camera module's component types.

namespace engine {

class TypeRegistry;
void RegisterVcamTypes(TypeRegistry& registry);

}  // namespace engine
