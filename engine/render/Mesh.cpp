#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;

class MeshBuilder {
public:
    uint32_t Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        vertices.push_back({position, normal, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Adds a triangle, turned so that it faces along `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& outward) {
        const Vector3 cross = glm::cross(vertices[b].position - vertices[a].position,
                                         vertices[c].position - vertices[a].position);
        if (glm::dot(cross, outward) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // A grid of (columns + 1) x (rows + 1) vertices from a function of (u, v) in 0..1.
    template <class F>
    void Grid(int columns, int rows, F&& vertexAt) {
        Grid(Steps(columns), Steps(rows), vertexAt);
    }
    // The same with the grid lines at the given u and v, each list rising from 0 to 1.
    template <class F>
    void Grid(const std::vector<float>& us, const std::vector<float>& vs, F&& vertexAt) {
        const int columns = static_cast<int>(us.size()) - 1;
        const int rows = static_cast<int>(vs.size()) - 1;
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        for (const float v : vs) {
            for (const float u : us) {
                const MeshVertex vertex = vertexAt(Vector2(u, v));
                Vertex(vertex.position, vertex.normal, Vector2(u, v));
            }
        }
        const auto at = [&](int column, int row) {
            return base + static_cast<uint32_t>(row * (columns + 1) + column);
        };
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const uint32_t a = at(column, row), b = at(column + 1, row), c = at(column + 1, row + 1),
                               d = at(column, row + 1);
                const Vector3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
                Triangle(a, b, c, outward);
                Triangle(a, c, d, outward);
            }
        }
    }

    static std::vector<float> Steps(int count) {
        std::vector<float> steps;
        for (int i = 0; i <= count; ++i)
            steps.push_back(static_cast<float>(i) / static_cast<float>(count));
        return steps;
    }

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// Each face of a cube as a grid; `shape` maps a point of the unit cube's face to the
// surface vertex.
template <class F>
void CubeFaces(MeshBuilder& builder, const std::vector<float>& steps, F&& shape) {
    const std::array<Vector3, 6> normals = {VECTOR3_RIGHT, -VECTOR3_RIGHT,  VECTOR3_UP,
                                            -VECTOR3_UP,   VECTOR3_FORWARD, -VECTOR3_FORWARD};
    for (const Vector3& normal : normals) {
        const Vector3 tangent = std::abs(normal.y) > 0.5f ? VECTOR3_RIGHT : glm::cross(VECTOR3_UP, normal);
        const Vector3 bitangent = glm::cross(normal, tangent);
        builder.Grid(steps, steps, [&](Vector2 uv) {
            return shape(normal * 0.5f + tangent * (uv.x - 0.5f) + bitangent * (uv.y - 0.5f), normal);
        });
    }
}

std::shared_ptr<const Mesh> Build(MeshBuilder& builder) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetGeometry(std::move(builder.vertices), std::move(builder.indices));
    return mesh;
}

std::shared_ptr<const Mesh> MakeBox() {
    MeshBuilder builder;
    CubeFaces(builder, {0.0f, 1.0f}, [](const Vector3& p, const Vector3& n) { return MeshVertex{p, n, {}}; });
    return Build(builder);
}

// `bandSteps` grid lines turn each face's band along an edge through its 45 degrees of
// the rounding in equal steps; between the bands each face's flat middle is one quad.
std::shared_ptr<const Mesh> MakeRoundedBox(int bandSteps) {
    constexpr float RADIUS = 0.15f;
    constexpr float INNER = 0.5f - RADIUS;
    // Where the band's surface has turned by a share of its 45 degrees, as a share of the
    // band: the core's edge projects the turn tan(angle) of the radius out.
    std::vector<float> steps = {0.0f};
    for (int i = bandSteps - 1; i > 0; --i)
        steps.push_back(RADIUS *
                        (1.0f - std::tan(PI / 4.0f * static_cast<float>(i) / static_cast<float>(bandSteps))));
    steps.push_back(RADIUS);
    for (int i = static_cast<int>(steps.size()) - 1; i >= 0; --i)
        steps.push_back(1.0f - steps[static_cast<size_t>(i)]);
    MeshBuilder builder;
    CubeFaces(builder, steps, [](const Vector3& p, const Vector3&) {
        const Vector3 core = glm::clamp(p, Vector3(-INNER), Vector3(INNER));
        const Vector3 normal = glm::normalize(p - core);
        return MeshVertex{core + normal * RADIUS, normal, {}};
    });
    return Build(builder);
}

// The chopper's blocks: the rounding in two steps (300 triangles); one step (108) where
// the block is under 76 pixels across, whose corners then stray from the round ones by
// under half a pixel (r (1 - cos 22.5 degrees) with r 0.15 of a side, a side 1 / sqrt 3 of
// the bounding sphere); and the plain box (12) under 14 pixels, where the whole rounding
// (r (sqrt 2 - 1) at a corner) is under half a pixel.
std::shared_ptr<const Mesh> MakeRoundedBoxWithLevels() {
    auto full = std::const_pointer_cast<Mesh>(MakeRoundedBox(2));
    full->AddCoarserLevel(MakeRoundedBox(1), 76.0f);
    full->AddCoarserLevel(MakeBox(), 14.0f);
    return full;
}

Vector3 OnSphere(float u, float v) {
    const float longitude = u * 2.0f * PI;
    const float latitude = (v - 0.5f) * PI;
    return {std::cos(latitude) * std::cos(longitude), std::sin(latitude),
            std::cos(latitude) * std::sin(longitude)};
}

// The round primitives' coarser levels, by segments around, finest first.
constexpr std::array<int, 3> COARSER_SEGMENTS = {12, 8, 6};
constexpr int FULL_SEGMENTS = 24;

// The widest a level of n segments may be drawn, in pixels across the mesh's bounding
// sphere: its circles stray from true ones by r (1 - cos(pi / n)), under half a pixel while
// r stays under that; a circle's radius is at most 1 / sqrt 3 of the bounding sphere's
// (a sphere's, in its box; a capsule's or a cylinder's is less).
float WidestAcross(int segments) {
    const float radius = 0.5f / (1.0f - std::cos(PI / static_cast<float>(segments)));
    return 2.0f * std::sqrt(3.0f) * radius;
}

template <class Make>
std::shared_ptr<const Mesh> WithLevels(Make&& make) {
    auto full = std::const_pointer_cast<Mesh>(make(FULL_SEGMENTS));
    for (const int segments : COARSER_SEGMENTS)
        full->AddCoarserLevel(make(segments), WidestAcross(segments));
    return full;
}

std::shared_ptr<const Mesh> MakeSphere(int segments) {
    MeshBuilder builder;
    builder.Grid(segments, segments * 2 / 3, [](Vector2 uv) {
        const Vector3 normal = OnSphere(uv.x, uv.y);
        return MeshVertex{normal * 0.5f, normal, {}};
    });
    return Build(builder);
}

// A disc at height y facing along `up`, as a fan.
void Disc(MeshBuilder& builder, float y, float upSign, int segments) {
    const Vector3 normal(0.0f, upSign, 0.0f);
    const uint32_t centre = builder.Vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 p0(std::cos(a0) * 0.5f, y, std::sin(a0) * 0.5f);
        const Vector3 p1(std::cos(a1) * 0.5f, y, std::sin(a1) * 0.5f);
        const uint32_t b = builder.Vertex(p0, normal, Vector2(p0.x, p0.z) + 0.5f);
        const uint32_t c = builder.Vertex(p1, normal, Vector2(p1.x, p1.z) + 0.5f);
        builder.Triangle(centre, b, c, normal);
    }
}

std::shared_ptr<const Mesh> MakeCylinder(int segments) {
    MeshBuilder builder;
    builder.Grid(segments, 1, [](Vector2 uv) {
        const float angle = uv.x * 2.0f * PI;
        const Vector3 normal(std::cos(angle), 0.0f, std::sin(angle));
        return MeshVertex{normal * 0.5f + Vector3(0.0f, uv.y * 2.0f - 1.0f, 0.0f), normal, {}};
    });
    Disc(builder, 1.0f, 1.0f, segments);
    Disc(builder, -1.0f, -1.0f, segments);
    return Build(builder);
}

std::shared_ptr<const Mesh> MakeCapsule(int segments) {
    // A sphere split at its equator, the halves pushed half a unit up and down.
    const int half = segments / 3;  // rows of each half
    const int rows = 2 * half + 1;
    MeshBuilder builder;
    builder.Grid(segments, rows, [half, rows](Vector2 uv) {
        // Rows 0..half are the lower half, half + 1..rows the upper; rows half and half + 1
        // share the equator.
        const int row = static_cast<int>(std::lround(uv.y * static_cast<float>(rows)));
        const bool upper = row > half;
        const float v = static_cast<float>(upper ? row - 1 : row) / static_cast<float>(2 * half);
        const Vector3 normal = OnSphere(uv.x, v);
        return MeshVertex{normal * 0.5f + Vector3(0.0f, upper ? 0.5f : -0.5f, 0.0f), normal, {}};
    });
    return Build(builder);
}

std::shared_ptr<const Mesh> MakePlane() {
    MeshBuilder builder;
    builder.Grid(10, 10, [](Vector2 uv) {
        return MeshVertex{{(uv.x - 0.5f) * 10.0f, 0.0f, (uv.y - 0.5f) * 10.0f}, VECTOR3_UP, {}};
    });
    return Build(builder);
}

std::shared_ptr<const Mesh> MakeQuad() {
    MeshBuilder builder;
    builder.Grid(1, 1, [](Vector2 uv) {
        return MeshVertex{{uv.x - 0.5f, uv.y - 0.5f, 0.0f}, -VECTOR3_FORWARD, {}};
    });
    return Build(builder);
}

}  // namespace

Mesh::Mesh() {
    static std::atomic<uint64_t> nextId{1};
    _id = nextId++;
}

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    Vector3 low(0.0f), high(0.0f);
    if (!_vertices.empty()) low = high = _vertices.front().position;
    for (const MeshVertex& vertex : _vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _boundsCenter = (low + high) * 0.5f;
    _boundsExtents = (high - low) * 0.5f;
    ++_version;
}

void Mesh::AddCoarserLevel(std::shared_ptr<const Mesh> mesh, float belowPixels) {
    _levels.push_back({std::move(mesh), belowPixels});
}

const Mesh& Mesh::ForPixelsAcross(float pixels) const {
    const Mesh* chosen = this;
    for (const Level& level : _levels) {
        if (pixels >= level.belowPixels) break;
        chosen = level.mesh.get();
    }
    return *chosen;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static const std::array<std::shared_ptr<const Mesh>, 7> primitives = {
        MakeBox(),  WithLevels(MakeSphere),    WithLevels(MakeCylinder), WithLevels(MakeCapsule), MakePlane(),
        MakeQuad(), MakeRoundedBoxWithLevels()};
    return primitives.at(static_cast<size_t>(type));
}

}  // namespace engine
