/*
 * Keeps a queue of dropped positions, oldest at the front, and hands them out newest first for
 * drawing.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::VisitFields(FieldVisitor& v) {
    Field(v, "_time", _time, {0, 3600});
    Field(v, "_minVertexDistance", _minVertexDistance);
    Field(v, "_emitting", _emitting);
    VisitStripFields(v);
}

void TrailRenderer::OnEnable() {
    // Otherwise the strip would stretch from where the object was disabled to where it reappears.
    _points.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = engine::Time::GameTime();
    // Runs before the emitting check so a stopped trail still fades out.
    while (!_points.empty() && now - _points.front().droppedAt > _time)
        _points.pop_front();
    if (!_emitting) return;
    const Vector3 position = GetTransform().Position();
    // Squared to compare with the squared distance without a root.
    const float minimum = _minVertexDistance * _minVertexDistance;
    if (_points.empty() ||
        glm::dot(position - _points.back().position, position - _points.back().position) >= minimum) {
        _points.push_back({position, now});
    }
}

std::vector<Vector3> TrailRenderer::DrawnPoints() const {
    std::vector<Vector3> points;
    points.reserve(_points.size() + 1);
    // Joins the strip to the object between drops.
    if (_emitting) points.push_back(GetTransform().Position());
    for (auto it = _points.rbegin(); it != _points.rend(); ++it)
        points.push_back(it->position);
    return points;
}

}  // namespace engine
