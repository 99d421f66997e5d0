#pragma once
// What one camera draws this frame, gathered from the frame's renderers and put in
// drawing order: opaque items grouped by material state and mesh (equal neighbours share
// one instanced draw), then transparent ones by render queue, far to near. Lines, trails
// and particles become camera-facing geometry here. No GL: internal to the renderer.

#include <map>
#include <vector>

#include "engine/render/DynamicGeometry.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/SurfaceState.h"

namespace engine {

class Camera;
class Component;
class Mesh;
class MeshRenderer;
class StripRenderer;
struct FrameScene;

// The camera's eye and projection, and what it can see.
struct CameraView {
    explicit CameraView(const Camera& camera);

    const Camera& camera;
    Vector3 eye;
    Vector3 right;
    Vector3 up;
    Matrix4x4 viewProjection;
    Frustum frustum;
    float pixelsPerUnitAtDepthOne;

    bool Sees(const MeshRenderer& renderer) const;  // its layer, and its bounds in the frustum
    // The level of detail of a mesh drawn there; its outline takes the same one.
    const Mesh& LevelFor(const Mesh& mesh, const Matrix4x4& model) const;
};

// One thing to draw: a mesh instance, or one of the list's dynamic geometries.
struct DrawItem {
    SurfaceState state;
    const Mesh* mesh = nullptr;
    MeshInstance instance;
    int dynamic = -1;  // index into the list's dynamic geometries, or -1
    float distance = 0.0f;
};

MeshInstance InstanceOf(const Matrix4x4& model, const Color& color, const Color& shade);

class CameraDrawList {
public:
    // `particleTexture` stands in for particle materials without a texture of their own.
    CameraDrawList(const CameraView& view, const FrameScene& scene, const Texture* particleTexture);

    std::vector<DrawItem>& Items() { return _items; }
    DynamicGeometry& Dynamic(const DrawItem& item) { return _dynamics[static_cast<size_t>(item.dynamic)]; }
    size_t OpaqueEnd() const { return _opaqueEnd; }  // the first transparent item

    // The outlined meshes in view, instances grouped by the level they draw.
    static std::map<const Mesh*, std::vector<MeshInstance>> Outlines(const CameraView& view,
                                                                     const FrameScene& scene);

private:
    void GatherMeshes(const FrameScene& scene);
    void GatherStrips(const FrameScene& scene);
    void GatherParticles(const FrameScene& scene, const Texture* particleTexture);
    // A ribbon through the points, its width and colour at `along` (0 start, 1 end) of the
    // way from the strip's start values to its end values.
    void AddStrip(const StripRenderer& strip, const std::vector<Vector3>& points,
                  const std::vector<float>& along);
    void AddDynamic(const Component& owner, const Material* material, DynamicGeometry geometry);
    void Sort();

    const CameraView& _view;
    std::vector<DrawItem> _items;
    std::vector<DynamicGeometry> _dynamics;
    size_t _opaqueEnd = 0;
};

}  // namespace engine
