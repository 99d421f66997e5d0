#pragma once
// The look shared by line and trail renderers: a camera-facing strip whose width and
// colour run from the start values at its first point to the end values at its last.

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

class StripRenderer : public Component {
public:
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end);
    const Color& StartColor() const { return _startColor; }
    const Color& EndColor() const { return _endColor; }
    void SetColors(const Color& start, const Color& end);
    engine::Material* SharedMaterial() const { return _material.Get(); }  // null: plain colour
    void SetSharedMaterial(engine::Material* material) { _material.Reset(material); }

protected:
    StripRenderer(float startWidth, float endWidth, const Color& startColor, const Color& endColor)
        : _startWidth(startWidth), _endWidth(endWidth), _startColor(startColor), _endColor(endColor) {}
    void VisitStripFields(FieldVisitor& v);

private:
    float _startWidth;
    float _endWidth;
    Color _startColor;
    Color _endColor;
    Handle<engine::Material> _material;
};

}  // namespace engine
