/*
 * Stores the look of a strip. A subclass calls VisitStripFields from its own VisitFields, since
 * these fields are private and would otherwise not be visited.
 */
#include "engine/render/StripRenderer.h"

namespace engine {

void StripRenderer::SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

void StripRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start;
    _endColor = end;
}

void StripRenderer::VisitStripFields(FieldVisitor& v) {
    Field(v, "_startWidth", _startWidth);
    Field(v, "_endWidth", _endWidth);
    Field(v, "_startColor", _startColor);
    Field(v, "_endColor", _endColor);
    Field(v, "_material", _material);
}

}  // namespace engine
