#pragma once
// Scales a screen-space canvas so its layout is authored at one reference resolution:
// with ScaleWithScreenSize the scale factor blends, on a log scale, between fitting the
// width (match 0) and fitting the height (match 1).

#include "engine/core/GameObject.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<ScaleMode> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"ConstantPixelSize", "ScaleWithScreenSize"};
        return names;
    }
};

class CanvasScaler final : public Component {
public:
    CHOPPER_COMPONENT(CanvasScaler)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_uiScaleMode", _uiScaleMode);
        Field(v, "_referenceResolution", _referenceResolution);
        Field(v, "_matchWidthOrHeight", _matchWidthOrHeight);
        Field(v, "_scaleFactor", _scaleFactor);
    }

    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = Clamp01(match); }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }  // ConstantPixelSize only

    float ScaleFactorFor(const Vector2& screenSize) const;  // reference units to pixels

private:
    ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.0f;
    float _scaleFactor = 1.0f;
};

}  // namespace engine
