/*
 * Turns the collected UI elements into 2D draw lists, each paired with its sort order. Every
 * element that passes the visibility tests has its mesh built, its texture and clip set on the
 * current list, and its vertices taken to screen pixels. Elements are handled in the order
 * CollectUiElements gives them, and nothing is sorted here.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiElements.h"

namespace engine {

namespace {

const Texture* ResolveTexture(const UiTextureRef& ref) {
    switch (ref.kind) {
        case UiTextureKind::None:
            return nullptr;
        case UiTextureKind::Sprite:
            // The cast is unchecked, so a ref of this kind must hold a Sprite; the Texture case
            // below yields null on a mismatch instead.
            return &static_cast<const Sprite*>(ref.object)->GetTexture();
        case UiTextureKind::GlyphAtlas:
            return &GlyphAtlas::Instance().GetTexture();
        case UiTextureKind::Texture:
            return dynamic_cast<const Texture*>(ref.object);
    }
    return nullptr;
}

bool HidesItsGraphic(const GameObject& object) {
    const Mask* mask = object.GetComponent<Mask>();
    return mask != nullptr && mask->Enabled() && !mask->ShowMaskGraphic();
}

}  // namespace

std::vector<std::pair<int, DrawList2D>> BuildUiDrawLists() {
    std::vector<std::pair<int, DrawList2D>> lists;
    const Camera* camera = Camera::Main();
    UiMesh mesh;
    for (const UiElement& element : CollectUiElements()) {
        const Graphic& graphic = *element.graphic;
        const GameObject& object = graphic.GetGameObject();
        if (HidesItsGraphic(object) || graphic.DrawColor().a <= 0.0f) continue;
        // World-space elements need the main camera for projection; screen-space ones draw without
        // it.
        if (!element.screenSpace && camera == nullptr) continue;
        const int order =
            element.screenSpace ? element.sortingOrder : WORLD_SPACE_UI_ORDER + element.sortingOrder;
        // Only neighbours with equal order share a list: orders 0, 0, 5, 0 give three lists. A
        // list can stay empty if its elements produce no triangles.
        if (lists.empty() || lists.back().first != order) lists.emplace_back(order, DrawList2D());
        DrawList2D& list = lists.back().second;

        graphic.BuildMesh(mesh);
        if (mesh.indices.empty()) continue;
        list.SetTexture(ResolveTexture(graphic.MainTexture()));
        // World-space elements are drawn unclipped.
        list.SetClip(element.clipped && element.screenSpace
                         ? std::optional<ScreenRect>(ScreenRect{element.clip.x, element.clip.y,
                                                                element.clip.width, element.clip.height})
                         : std::nullopt);
        const Matrix4x4& toWorld = object.GetTransform().LocalToWorldMatrix();
        // Mesh indices count from the element's own first vertex. If the list already holds 4
        // vertices, index 2 becomes 6.
        const uint32_t base = static_cast<uint32_t>(list.Vertices().size());
        bool behind = false;
        for (const UiVertex& vertex : mesh.vertices) {
            Vector3 world = toWorld * Vector4(vertex.position, 0.0f, 1.0f);
            if (!element.screenSpace) {
                world = camera->WorldToScreenPoint(world);
                behind = behind || world.z <= 0.0f;
            }
            list.AddVertex({{world.x, world.y}, vertex.uv, vertex.color});
        }
        // One vertex at or behind the camera drops the whole element. Its vertices stay in the
        // list unused, and the next base counts them, so later indices still match.
        if (behind) continue;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            list.AddTriangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
    }
    return lists;
}

}  // namespace engine
