#pragma once
// Overrides of the sizes a layout group reads from a child; a negative value leaves that
// size to the child's content. An element that ignores layout keeps its own place.

#include "engine/core/GameObject.h"

namespace engine {

class LayoutElement final : public Component {
public:
    CHOPPER_COMPONENT(LayoutElement)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_ignoreLayout", _ignoreLayout);
        Field(v, "_minWidth", _minWidth);
        Field(v, "_minHeight", _minHeight);
        Field(v, "_preferredWidth", _preferredWidth);
        Field(v, "_preferredHeight", _preferredHeight);
        Field(v, "_flexibleWidth", _flexibleWidth);
        Field(v, "_flexibleHeight", _flexibleHeight);
    }

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float MinSize(int axis) const { return axis == 0 ? _minWidth : _minHeight; }
    float PreferredSize(int axis) const { return axis == 0 ? _preferredWidth : _preferredHeight; }
    float FlexibleSize(int axis) const { return axis == 0 ? _flexibleWidth : _flexibleHeight; }
    void SetPreferredSize(const Vector2& size) {
        _preferredWidth = size.x;
        _preferredHeight = size.y;
    }
    void SetFlexibleSize(const Vector2& size) {
        _flexibleWidth = size.x;
        _flexibleHeight = size.y;
    }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

}  // namespace engine
