/*
 * Stores a line's points and converts them to world positions on request; an index outside the
 * list never reaches the vector.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::VisitFields(FieldVisitor& v) {
    Field(v, "_positions", _positions);
    Field(v, "_useWorldSpace", _useWorldSpace);
    VisitStripFields(v);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count would turn huge in the cast to size_t, so it becomes 0.
    _positions.resize(static_cast<size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return VECTOR3_ZERO;
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) return;
    _positions[static_cast<size_t>(index)] = position;
}

// The result is a copy, so local points converted here don't follow later moves of the transform.
std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) return _positions;
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    for (const Vector3& local : _positions)
        world.push_back(GetTransform().TransformPoint(local));
    return world;
}

}  // namespace engine
