/*
 * Walks the hierarchy under the scene roots and sorts enabled components into one list per
 * renderer type. The lists hold plain pointers and own nothing, so they serve only while the
 * components live.
 */
#include "engine/render/FrameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Reports whether the cast fitted, so that calls can be chained until one list accepts the
// component.
template <class T>
bool Take(Component& component, std::vector<T*>& into) {
    auto* typed = dynamic_cast<T*>(&component);
    if (typed == nullptr) return false;
    into.push_back(typed);
    return true;
}

}  // namespace

FrameScene FrameScene::Collect(Engine& engine) {
    FrameScene scene;
    engine.VisitSceneRoots([&](GameObject& root) {
        root.VisitHierarchy(false, [&](const GameObject& object) {
            for (const auto& component : object.Components()) {
                if (!component->Enabled()) continue;
                // The || stops at the first list that accepts, so a component lands in one list at
                // most; other types pass through all five unused.
                Take(*component, scene.meshes) || Take(*component, scene.lines) ||
                    Take(*component, scene.trails) || Take(*component, scene.particles) ||
                    Take(*component, scene.outlines);
            }
            return true;
        });
        return true;
    });
    return scene;
}

}  // namespace engine
