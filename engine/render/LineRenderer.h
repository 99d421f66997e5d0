#pragma once
// A line through a list of points, drawn as a camera-facing strip whose width and colour
// run from the start values at the first point to the end values at the last. Points are
// world positions, or local to this object when not in world space.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

class LineRenderer final : public Component {
public:
    CHOPPER_COMPONENT(LineRenderer)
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
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end);
    const Color& StartColor() const { return _startColor; }
    const Color& EndColor() const { return _endColor; }
    void SetColors(const Color& start, const Color& end);
    engine::Material* SharedMaterial() const { return _material.Get(); }  // null: plain colour
    void SetSharedMaterial(engine::Material* material) { _material.Reset(material); }

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor{1.0f};
    Color _endColor{1.0f};
    Handle<engine::Material> _material;
};

}  // namespace engine
