/*
 * Registers the function that builds a Material from its parsed file. The values go in through the
 * material's ordinary setters, so a loaded material has the same state as one set up in code, and
 * its version has already moved past 0 if the file lists any.
 */
#include "engine/render/MaterialLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/MaterialFile.h"
#include "engine/render/Material.h"

namespace engine {

void RegisterMaterialLoader(AssetDatabase& assets) {
    assets.RegisterLoader<Material>(
        [](AssetDatabase& database, const std::string& name) -> std::unique_ptr<Material> {
            const std::optional<MaterialFile> file = ReadMaterialFile(database, name);
            // An unreadable file yields null, not a material with default values.
            if (!file) return nullptr;
            auto material = std::make_unique<Material>(file->shader);
            material->SetName(name);
            for (const auto& [property, color] : file->colors)
                material->SetColor(property, color);
            for (const auto& [property, value] : file->floats)
                material->SetFloat(property, value);
            for (const auto& [property, value] : file->ints)
                material->SetInt(property, value);
            for (const auto& [tag, value] : file->tags)
                material->SetOverrideTag(tag, value);
            for (const std::string& keyword : file->keywords)
                material->EnableKeyword(keyword);
            // Without a queue in the file the material keeps FromShader, which
            // EffectiveRenderQueue turns into Geometry.
            if (file->renderQueue) material->SetRenderQueue(*file->renderQueue);
            return material;
        });
}

}  // namespace engine
