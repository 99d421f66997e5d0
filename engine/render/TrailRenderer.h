#pragma once
// A trail behind a moving object: a point is dropped each frame the object has moved at
// least the minimum distance, and each point fades out `time` seconds (scaled) after it
// was dropped. The newest end has the start width and colour.

#include <deque>

#include "engine/render/StripRenderer.h"

namespace engine {

class TrailRenderer final : public StripRenderer {
public:
    CHOPPER_COMPONENT(TrailRenderer)
    TrailRenderer() : StripRenderer(0.3f, 0.0f, Color(1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f)) {}
    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void LateUpdate() override;

    struct Point {
        Vector3 position;
        double droppedAt;  // scaled game time
    };

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void Clear() { _points.clear(); }
    const std::deque<Point>& Points() const { return _points; }  // oldest first
    // The drawn points, newest (the object itself while emitting) first.
    std::vector<Vector3> DrawnPoints() const;

private:
    float _time = 1.0f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::deque<Point> _points;
};

}  // namespace engine
