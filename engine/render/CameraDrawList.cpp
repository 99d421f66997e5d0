/*
 * Turns a frame's scene into the sorted list of items one camera draws. CameraView captures the
 * camera's position, axes and matrices, and decides what is visible and at which mesh level. The
 * constructor of CameraDrawList then gathers meshes, lines, trails and particles into _items, with
 * geometry built for this view kept in _dynamics, and sorts them at the end. Outlines is separate:
 * it groups the instances of highlighted renderers by mesh and leaves the list alone.
 */
#include "engine/render/CameraDrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameScene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/QualitySettings.h"

namespace engine {

namespace {

// How many pixels across the mesh's bounding sphere covers on screen.
float PixelsAcross(const Mesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection,
                   float pixelsPerUnitAtDepthOne) {
    // The columns' lengths are the scale along each axis. Taking the largest keeps the sphere
    // around a mesh that is stretched along one axis.
    const float scale = std::max(
        {glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
    const float diameter = 2.0f * glm::length(mesh.BoundsExtents()) * scale;
    // For a perspective matrix w is the distance in front of the camera. Extents of length 1.5 at
    // scale 1 give a diameter of 3; with 540 pixels per unit and depth 10 that is 162 pixels. The
    // clamp below turns a centre at or behind the camera into a huge size instead of a negative
    // one.
    const float depth = (viewProjection * (model * Vector4(mesh.BoundsCenter(), 1.0f))).w;
    return diameter * pixelsPerUnitAtDepthOne / std::max(depth, 1e-4f);
}

}  // namespace

// Element [1][1] is 1 / tan(half the field of view), and the view's height spans 2 in those units,
// hence the 0.5. At 90 degrees and 1080 pixels, one unit at depth 1 covers 540 pixels. The frustum
// is built from the viewProjection member, which must therefore be declared before it.
CameraView::CameraView(const Camera& filming)
    : camera(filming),
      eye(filming.GetTransform().Position()),
      right(filming.GetTransform().Right()),
      up(filming.GetTransform().Up()),
      viewProjection(filming.ViewProjectionMatrix()),
      frustum(viewProjection),
      pixelsPerUnitAtDepthOne(filming.ProjectionMatrix()[1][1] * 0.5f *
                              static_cast<float>(filming.PixelHeight())) {}

// The layer test comes first and spares hidden layers the box test.
bool CameraView::Sees(const MeshRenderer& renderer) const {
    const Mesh& mesh = renderer.GetMesh();
    return camera.DrawsLayer(renderer.GetGameObject().Layer()) &&
           frustum.SeesBox(renderer.GetTransform().LocalToWorldMatrix(), mesh.BoundsCenter(),
                           mesh.BoundsExtents());
}

const Mesh& CameraView::LevelFor(const Mesh& mesh, const Matrix4x4& model) const {
    if (!mesh.HasCoarserLevels()) return mesh;
    return mesh.ForPixelsAcross(PixelsAcross(mesh, model, viewProjection, pixelsPerUnitAtDepthOne));
}

// Normals need the inverse transpose to stay perpendicular under uneven scale: where the model
// doubles x, a normal's x is halved. The w of 0 keeps translation out.
MeshInstance InstanceOf(const Matrix4x4& model, const Color& color, const Color& shade) {
    MeshInstance instance;
    instance.model = model;
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    for (int i = 0; i < 3; ++i)
        instance.normalMatrix[i] = Vector4(normal[i], 0.0f);
    instance.color = color;
    instance.shade = shade;
    return instance;
}

// Sort has to come last, since _opaqueEnd is a position in the finished order.
CameraDrawList::CameraDrawList(const CameraView& view, const FrameScene& scene,
                               const Texture* particleTexture)
    : _view(view) {
    GatherMeshes(scene);
    GatherStrips(scene);
    GatherParticles(scene, particleTexture);
    Sort();
}

void CameraDrawList::GatherMeshes(const FrameScene& scene) {
    for (MeshRenderer* renderer : scene.meshes) {
        if (!_view.Sees(*renderer)) continue;
        const Matrix4x4& model = renderer->GetTransform().LocalToWorldMatrix();
        // Measured to the object's origin, not to the centre of its bounds.
        const float distance = glm::length(Vector3(model[3]) - _view.eye);
        const Mesh* mesh = &_view.LevelFor(renderer->GetMesh(), model);
        std::vector<Material*> materials = renderer->SharedMaterials();
        // A renderer without materials still gets one item, with the surface and colours that a
        // null material yields.
        if (materials.empty()) materials.push_back(nullptr);
        // Each material adds an item for the whole mesh. The -1 says that the item has no entry in
        // _dynamics.
        for (const Material* material : materials) {
            _items.push_back({SurfaceState::FromMaterial(material), mesh,
                              InstanceOf(model, MainColorOf(material), ShadeColorOf(material)), -1,
                              distance});
        }
    }
}

void CameraDrawList::GatherStrips(const FrameScene& scene) {
    const Camera& camera = _view.camera;
    for (const LineRenderer* line : scene.lines) {
        // A strip needs two points, which also keeps the divisor below above zero. Five points get
        // 0, 0.25, 0.5, 0.75 and 1.
        if (!camera.DrawsLayer(line->GetGameObject().Layer()) || line->PositionCount() < 2) continue;
        const std::vector<Vector3> points = line->WorldPositions();
        std::vector<float> along;
        for (size_t i = 0; i < points.size(); ++i)
            along.push_back(static_cast<float>(i) / static_cast<float>(points.size() - 1));
        AddStrip(*line, points, along);
    }
    const double now = Time::GameTime();
    for (const TrailRenderer* trail : scene.trails) {
        if (!camera.DrawsLayer(trail->GetGameObject().Layer())) continue;
        const std::vector<Vector3> points = trail->DrawnPoints();
        if (points.size() < 2) continue;
        std::vector<float> along;
        const auto& dropped = trail->Points();
        for (size_t i = 0; i < points.size(); ++i) {
            // Age along the trail: the head is new, each dropped point as old as it is.
            const size_t fromNewest = trail->Emitting() ? i : i + 1;
            const double age = fromNewest == 0 ? 0.0 : now - dropped[dropped.size() - fromNewest].droppedAt;
            // An age of 0.5 s in a trail lasting 2 s gives 0.25. A trail with no lifetime takes
            // its end width and colour throughout.
            along.push_back(trail->Time() > 0.0f ? Clamp01(static_cast<float>(age) / trail->Time()) : 1.0f);
        }
        AddStrip(*trail, points, along);
    }
}

// points and along run in parallel: along is 0 where the strip has its start width and colour, and
// 1 where it has its end ones.
void CameraDrawList::AddStrip(const StripRenderer& strip, const std::vector<Vector3>& points,
                              const std::vector<float>& along) {
    std::vector<float> widths;
    std::vector<Color> colors;
    for (const float t : along) {
        widths.push_back(Lerp(strip.StartWidth(), strip.EndWidth(), t));
        colors.push_back(strip.StartColor() + (strip.EndColor() - strip.StartColor()) * t);
    }
    DynamicGeometry geometry;
    geometry.AddRibbon(points, widths, colors, _view.eye);
    AddDynamic(strip, strip.SharedMaterial(), std::move(geometry));
}

void CameraDrawList::GatherParticles(const FrameScene& scene, const Texture* particleTexture) {
    std::vector<const ParticleSystem*> drawn;
    size_t live = 0;
    for (const ParticleSystem* system : scene.particles) {
        if (!_view.camera.DrawsLayer(system->GetGameObject().Layer()) || system->ParticleCount() == 0)
            continue;
        drawn.push_back(system);
        live += system->Particles().size();
    }
    // Past the quality level's budget every system draws the same share of its particles,
    // spread evenly through them: thinner effects rather than missing ones.
    const QualityLevel* quality = QualitySettings::Applied();
    // Without an applied quality level the budget equals the live count, so nothing is thinned. A
    // negative limit counts as 0, which drops every particle.
    const size_t budget = quality != nullptr ? static_cast<size_t>(std::max(quality->maxParticles, 0)) : live;
    const double share = live > budget ? static_cast<double>(budget) / static_cast<double>(live) : 1.0;
    for (const ParticleSystem* system : drawn) {
        DynamicGeometry geometry;
        const std::vector<Particle>& particles = system->Particles();
        for (size_t i = 0; i < particles.size(); ++i) {
            // Particle i is kept when (i + 1) * share reaches a new whole number. At a share of
            // 0.25 that happens for i = 3, 7, 11 and so on, one in four.
            if (share < 1.0 &&
                std::floor(static_cast<double>(i + 1) * share) == std::floor(static_cast<double>(i) * share))
                continue;
            geometry.AddBillboard(system->WorldPosition(particles[i]), system->SizeAt(particles[i]),
                                  system->ColorAt(particles[i]), _view.right, _view.up);
        }
        // AddDynamic adds nothing for empty geometry. Comparing sizes ensures that the fallback
        // texture goes to this system's item and not to one added earlier.
        const size_t before = _items.size();
        AddDynamic(*system, system->SharedMaterial(), std::move(geometry));
        const bool ownTexture =
            system->SharedMaterial() != nullptr && system->SharedMaterial()->MainTexture() != nullptr;
        if (_items.size() > before && !ownTexture) _items.back().state.texture = particleTexture;
    }
}

void CameraDrawList::AddDynamic(const Component& owner, const Material* material, DynamicGeometry geometry) {
    if (geometry.indices.empty()) return;
    DrawItem item;
    item.state = SurfaceState::ForEffect(material);
    item.instance.color = MainColorOf(material);
    // The index is taken before the geometry is appended, so it names the entry about to be added.
    // Sort reorders _items but not _dynamics, so the index stays valid.
    item.dynamic = static_cast<int>(_dynamics.size());
    item.distance = glm::length(owner.GetTransform().Position() - _view.eye);
    _items.push_back(item);
    _dynamics.push_back(std::move(geometry));
}

// Opaque items come first, grouped by state and then by mesh, so that equal ones end up side by
// side. Transparent items follow by queue and, within a queue, from far to near, because blending
// needs what lies behind to be drawn already: distance 12 goes before 5. Ties keep the order of
// gathering.
void CameraDrawList::Sort() {
    std::stable_sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.state.Transparent() != b.state.Transparent()) return !a.state.Transparent();
        if (a.state.Transparent()) {
            if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
            return a.distance > b.distance;
        }
        if (!(a.state == b.state)) return a.state < b.state;
        return (a.mesh != nullptr ? a.mesh->Id() : 0) < (b.mesh != nullptr ? b.mesh->Id() : 0);
    });
    // The index of the first transparent item, or the size of the list when there is none.
    _opaqueEnd =
        static_cast<size_t>(std::find_if(_items.begin(), _items.end(),
                                         [](const DrawItem& item) { return item.state.Transparent(); }) -
                            _items.begin());
}

std::map<const Mesh*, std::vector<MeshInstance>> CameraDrawList::Outlines(const CameraView& view,
                                                                          const FrameScene& scene) {
    std::map<const Mesh*, std::vector<MeshInstance>> outlined;
    for (const OutlineHighlight* outline : scene.outlines) {
        for (const MeshRenderer* renderer :
             outline->GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
            // These renderers come from the object's hierarchy rather than from scene.meshes, so
            // whether they are enabled is checked here.
            if (!renderer->Enabled() || !view.Sees(*renderer)) continue;
            const Matrix4x4& model = renderer->GetTransform().LocalToWorldMatrix();
            // The instance's shade carries the outline width in its first component.
            const MeshInstance instance =
                InstanceOf(model, outline->OutlineColor(), Color(outline->OutlineWidth(), 0.0f, 0.0f, 0.0f));
            // LevelFor makes the same choice as in GatherMeshes, so the outline uses the level
            // that is drawn for this view.
            outlined[&view.LevelFor(renderer->GetMesh(), model)].push_back(instance);
        }
    }
    return outlined;
}

}  // namespace engine
