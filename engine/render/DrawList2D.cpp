/*
 * Turns shapes into shared vertex and index arrays and cuts the indices into commands, one per run
 * of triangles with equal texture, clip and blend. Rectangles become quads, quads become two
 * triangles, and AddTriangle asks CurrentCommand where its indices belong. The current state is
 * looked at only when a triangle arrives, so setting it without drawing leaves no command behind.
 */
#include "engine/render/DrawList2D.h"

namespace engine {

namespace {

// Two absent clips are equal; two present ones must match exactly, without tolerance.
bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

void DrawList2D::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _texture = nullptr;
    _clip.reset();
    _blend = BlendMode2D::Alpha;
}

uint32_t DrawList2D::AddVertex(const Vertex2D& vertex) {
    _vertices.push_back(vertex);
    return static_cast<uint32_t>(_vertices.size() - 1);
}

// Must run before the indices are pushed, as a new command takes the present index count as its
// first index. Only the last command is tried, which keeps the drawing order: textures A, B, A
// give three commands.
DrawCommand2D& DrawList2D::CurrentCommand() {
    if (!_commands.empty()) {
        DrawCommand2D& last = _commands.back();
        if (last.texture == _texture && last.blend == _blend && SameClip(last.clip, _clip)) return last;
    }
    DrawCommand2D command;
    command.texture = _texture;
    command.clip = _clip;
    command.blend = _blend;
    command.firstIndex = static_cast<uint32_t>(_indices.size());
    _commands.push_back(command);
    return _commands.back();
}

void DrawList2D::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    DrawCommand2D& command = CurrentCommand();
    _indices.insert(_indices.end(), {a, b, c});
    command.indexCount += 3;
}

void DrawList2D::AddRect(Vector2 min, Vector2 max, const Color& color, Vector2 uvMin, Vector2 uvMax) {
    AddQuad({min, uvMin, color}, {{max.x, min.y}, {uvMax.x, uvMin.y}, color}, {max, uvMax, color},
            {{min.x, max.y}, {uvMin.x, uvMax.y}, color});
}

void DrawList2D::AddQuad(const Vertex2D& bottomLeft, const Vertex2D& bottomRight, const Vertex2D& topRight,
                         const Vertex2D& topLeft) {
    const uint32_t a = AddVertex(bottomLeft);
    const uint32_t b = AddVertex(bottomRight);
    const uint32_t c = AddVertex(topRight);
    const uint32_t d = AddVertex(topLeft);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// Indices move up by the vertices already here: with 8 present, the other's index 2 becomes 10.
// Its first command merges into the last one here when their state agrees, and its last state
// stays current afterwards.
void DrawList2D::Append(const DrawList2D& other) {
    const uint32_t vertexBase = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    for (const DrawCommand2D& source : other._commands) {
        _texture = source.texture;
        _clip = source.clip;
        _blend = source.blend;
        DrawCommand2D& command = CurrentCommand();
        for (uint32_t i = 0; i < source.indexCount; ++i) {
            _indices.push_back(vertexBase + other._indices[source.firstIndex + i]);
        }
        command.indexCount += source.indexCount;
    }
}

}  // namespace engine
