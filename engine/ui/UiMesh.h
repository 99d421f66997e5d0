#pragma once
// The triangles a UI graphic draws, in the graphic's local space (its rectangle's units,
// pivot at the origin). The canvas batcher moves them to screen or world space.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Object;

// What a graphic's triangles are textured with. Uvs have v = 0 at the picture's bottom.
enum class UiTextureKind { None, Sprite, GlyphAtlas, Texture };
struct UiTextureRef {
    UiTextureKind kind = UiTextureKind::None;  // None draws the vertex colours alone
    const Object* object = nullptr;            // the Sprite or texture; null for the atlas
    bool operator==(const UiTextureRef&) const = default;
};

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t AddVertex(const Vector2& position, const Vector2& uv, const Color& color) {
        vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // A rectangle with a uv rectangle, counter-clockwise from the lower left.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color) {
        const uint32_t first = AddVertex(rect.Min(), uv.Min(), color);
        AddVertex({rect.XMin(), rect.YMax()}, {uv.XMin(), uv.YMax()}, color);
        AddVertex(rect.Max(), uv.Max(), color);
        AddVertex({rect.XMax(), rect.YMin()}, {uv.XMax(), uv.YMin()}, color);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
};

}  // namespace engine
