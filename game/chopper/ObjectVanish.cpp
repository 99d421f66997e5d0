/*
 * Fades out every material of an object and its children after a delay, and can destroy the object
 * at the end. The coroutine only starts the tweens; they run on after it has finished.
 */
#include "game/chopper/ObjectVanish.h"

#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/MaterialExtensions.h"

namespace game {

void ObjectVanish::Vanish(float duration, float delay, bool destroy) {
    StartCoroutine(VanishObject(duration, delay, destroy));
}

engine::Routine ObjectVanish::VanishObject(float duration, float delay, bool destroy) {
    co_await engine::Wait(delay);
    // Gathered after the delay, so the fade covers the renderers present at that moment.
    std::vector<engine::Material*> materials;
    for (engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        for (engine::Material* material : renderer->Materials())
            materials.push_back(material);
    }
    for (engine::Material* material : materials) {
        // An opaque material would ignore the falling alpha.
        MaterialExtensions::ChangeRenderMode(*material, MaterialExtensions::RenderMode::Fade);
        auto& tween = engine::MaterialTweens::Fade(*material, 0.0f, duration).SetEase(engine::Ease::Linear);
        // Destruction hangs on a tween's completion, so an object without materials stays.
        if (destroy) {
            // The first tween to finish destroys the object; the rest find it gone.
            tween.OnComplete([object = engine::Handle<engine::GameObject>(&GetGameObject())] {
                if (object) engine::Destroy(object.Get());
            });
        }
    }
}

}  // namespace game
