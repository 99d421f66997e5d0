#pragma once
// What one frame draws: the enabled renderers on active objects of the loaded scenes,
// gathered once per frame for every camera. Internal to the renderer.

#include <vector>

namespace engine {

class Engine;
class MeshRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class OutlineHighlight;

struct FrameScene {
    std::vector<MeshRenderer*> meshes;
    std::vector<LineRenderer*> lines;
    std::vector<TrailRenderer*> trails;
    std::vector<ParticleSystem*> particles;
    std::vector<OutlineHighlight*> outlines;

    static FrameScene Collect(Engine& engine);
};

}  // namespace engine
