#pragma once
// 2D draw data for the UI: triangles in screen pixels (origin bottom-left, y up, like
// Screen and touches), each vertex with a texture coordinate and a colour, cut into
// commands that share a texture, a clip rectangle and a blend mode. Canvases fill lists
// and hand them to the renderer, which draws them after the 3D cameras.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {

class Texture;

struct Vertex2D {
    Vector2 position{0.0f};  // screen pixels
    Vector2 uv{0.0f};        // (0, 0) bottom-left of the texture
    Color color{1.0f};       // multiplies the texture
};

enum class BlendMode2D { Alpha, Premultiplied, Additive };

struct DrawCommand2D {
    const Texture* texture = nullptr;  // null draws plain vertex colour
    std::optional<ScreenRect> clip;    // pixels drawn only inside, when set
    BlendMode2D blend = BlendMode2D::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList2D {
public:
    void Clear();
    bool Empty() const { return _commands.empty(); }

    // State for the triangles added next; a change starts a new command.
    void SetTexture(const Texture* texture) { _texture = texture; }
    void SetClip(std::optional<ScreenRect> clip) { _clip = clip; }
    void SetBlend(BlendMode2D blend) { _blend = blend; }

    uint32_t AddVertex(const Vertex2D& vertex);  // returns its index
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned rectangle from min to max with texture coordinates uvMin..uvMax.
    void AddRect(Vector2 min, Vector2 max, const Color& color, Vector2 uvMin = Vector2(0.0f),
                 Vector2 uvMax = Vector2(1.0f));
    // Any four corners, counter-clockwise from the bottom-left.
    void AddQuad(const Vertex2D& bottomLeft, const Vertex2D& bottomRight, const Vertex2D& topRight,
                 const Vertex2D& topLeft);
    void Append(const DrawList2D& other);  // other's commands after this list's

    const std::vector<Vertex2D>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<DrawCommand2D>& Commands() const { return _commands; }

private:
    DrawCommand2D& CurrentCommand();

    std::vector<Vertex2D> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawCommand2D> _commands;
    const Texture* _texture = nullptr;
    std::optional<ScreenRect> _clip;
    BlendMode2D _blend = BlendMode2D::Alpha;
};

}  // namespace engine
