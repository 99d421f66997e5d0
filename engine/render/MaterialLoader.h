#pragma once
// Loads materials by name through Resources, from the files engine/assets/MaterialFile.h
// describes.

namespace engine {

class AssetDatabase;
void RegisterMaterialLoader(AssetDatabase& assets);

}  // namespace engine
