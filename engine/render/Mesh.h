#pragma once
// Triangle meshes: positions, normals and texture coordinates with 32-bit indices, and
// the generated primitives every renderer can use. Triangles wind so that the cross
// product of their first two edges points out of the surface. The renderer keeps a GPU
// copy per mesh, refreshed when the version changes.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/math/Math.h"

namespace engine {

// Box: 1 unit cube. Sphere: diameter 1. Cylinder and Capsule: diameter 1, height 2, along
// Y. Plane: 10 x 10 in XZ facing up. Quad: 1 x 1 in XY facing -Z (towards the default
// camera). RoundedBox: the 1 unit cube with edges rounded by 0.15. The round ones and the
// rounded box carry coarser levels for when they are small on screen, each fine enough
// that its outline strays from the true shape by under half a pixel.
enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad, RoundedBox };

template <>
struct EnumNames<PrimitiveType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Box",   "Sphere", "Cylinder",  "Capsule",
                                                            "Plane", "Quad",   "RoundedBox"};
        return names;
    }
};

struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
};

class Mesh {
public:
    Mesh();

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    void SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const Vector3& BoundsCenter() const { return _boundsCenter; }    // of the vertices' box
    const Vector3& BoundsExtents() const { return _boundsExtents; }  // its half sizes

    uint64_t Id() const { return _id; }  // unique for the process
    uint64_t Version() const { return _version; }

    // Levels of detail: coarser copies drawn in the mesh's place where its bounding sphere
    // covers fewer pixels across than a level's limit (added finest first).
    void AddCoarserLevel(std::shared_ptr<const Mesh> mesh, float belowPixels);
    bool HasCoarserLevels() const { return !_levels.empty(); }
    const Mesh& ForPixelsAcross(float pixels) const;

    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);  // built once, shared

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Vector3 _boundsCenter{0.0f};
    Vector3 _boundsExtents{0.0f};
    uint64_t _id = 0;
    uint64_t _version = 1;
    struct Level {
        std::shared_ptr<const Mesh> mesh;
        float belowPixels = 0.0f;
    };
    std::vector<Level> _levels;
};

}  // namespace engine
