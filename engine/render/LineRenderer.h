#pragma once
// A line through a list of points, drawn as a strip (see StripRenderer). Points are world
// positions, or local to this object when not in world space.

#include <vector>

#include "engine/render/StripRenderer.h"

namespace engine {

class LineRenderer final : public StripRenderer {
public:
    CHOPPER_COMPONENT(LineRenderer)
    LineRenderer() : StripRenderer(0.1f, 0.1f, Color(1.0f), Color(1.0f)) {}
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;                  // the origin when out of range
    void SetPosition(int index, const Vector3& position);  // out of range is ignored
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    std::vector<Vector3> WorldPositions() const;

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
};

}  // namespace engine
