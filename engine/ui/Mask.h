#pragma once
// Clipping of the elements below: a Mask clips to its own graphic's rectangle (and may
// hide that graphic, showing only the children), a RectMask2D to its rectangle without a
// graphic. Clipped parts neither draw nor catch pointer hits. Clipping is by the
// rectangle on screen; a rounded graphic clips as its bounding rectangle.

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

class IClipper {
public:
    virtual ~IClipper() = default;
    virtual bool ShowsGraphic() const { return true; }
};

class Mask final : public Component, public IClipper {
public:
    CHOPPER_COMPONENT(Mask)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override { Field(v, "_showMaskGraphic", _showMaskGraphic); }
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }
    bool ShowsGraphic() const override { return _showMaskGraphic; }

private:
    bool _showMaskGraphic = true;
};

class RectMask2D final : public Component, public IClipper {
public:
    CHOPPER_COMPONENT(RectMask2D)
    bool IsBehaviour() const override { return false; }
};

// Whether the element clips what lies below it (an enabled Mask or RectMask2D).
bool IsClipping(const GameObject& element);
// The canvas-world bounding rectangle (screen pixels for screen-space canvases) of an element's
// RectTransform.
Rect WorldBounds(const GameObject& element);

}  // namespace engine
