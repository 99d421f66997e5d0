#pragma once
// Registers the UI component types and the sprite loader.

namespace engine {
class AssetDatabase;
class TypeRegistry;
void RegisterUiTypes(TypeRegistry& registry);
void RegisterUiLoaders(AssetDatabase& assets);  // sprites from content/sprites/<Name>.png
}  // namespace engine
