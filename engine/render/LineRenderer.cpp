#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::VisitFields(FieldVisitor& v) {
    Field(v, "_positions", _positions);
    Field(v, "_useWorldSpace", _useWorldSpace);
    Field(v, "_startWidth", _startWidth);
    Field(v, "_endWidth", _endWidth);
    Field(v, "_startColor", _startColor);
    Field(v, "_endColor", _endColor);
    Field(v, "_material", _material);
}

void LineRenderer::SetPositionCount(int count) {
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

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) return _positions;
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    for (const Vector3& local : _positions)
        world.push_back(GetTransform().TransformPoint(local));
    return world;
}

void LineRenderer::SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start;
    _endColor = end;
}

}  // namespace engine
