#pragma once
// Sizes its own rectangle to its content (a layout group's children, or a text), per axis.

#include "engine/core/GameObject.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Unconstrained", "MinSize", "PreferredSize"};
        return names;
    }
};

class ContentSizeFitter final : public Component {
public:
    CHOPPER_COMPONENT(ContentSizeFitter)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_horizontalFit", _horizontalFit);
        Field(v, "_verticalFit", _verticalFit);
    }

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }
    void Fit();  // sizes the rectangle now

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
