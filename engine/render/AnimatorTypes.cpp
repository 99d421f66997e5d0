/*
 * Makes animators and their controllers known to the type registry, and teaches the asset database
 * to read a controller by name.
 */
#include "engine/render/AnimatorTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"

namespace engine {

void RegisterAnimatorTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Animator>();
    registry.RegisterRecord<AnimatorController>();
}

void RegisterAnimatorLoaders(AssetDatabase& assets) {
    assets.RegisterLoader<AnimatorController>(
        [](AssetDatabase& database, const std::string& name) -> std::unique_ptr<AnimatorController> {
            // A missing file gives null, while a file holding another record type throws.
            if (!database.Exists("animators", name, ".json")) return nullptr;
            const std::string file = database.PathOf("animators", name, ".json");
            std::unique_ptr<Record> record = database.ReadRecordFile(file, name);
            auto* controller = dynamic_cast<AnimatorController*>(record.get());
            if (controller == nullptr)
                throw ContentError(file + ": the type of an animator is AnimatorController");
            // Ownership moves to the typed pointer. Until this point record still frees the object
            // if the type check throws.
            record.release();
            return std::unique_ptr<AnimatorController>(controller);
        });
}

}  // namespace engine
