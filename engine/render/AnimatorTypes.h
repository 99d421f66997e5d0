#pragma once
// Registers the animator types and the loader of content/animators/<Name>.json.

namespace engine {

class TypeRegistry;
class AssetDatabase;

void RegisterAnimatorTypes(TypeRegistry& registry);
void RegisterAnimatorLoaders(AssetDatabase& assets);

}  // namespace engine
