#pragma once
// Scales a screen-space canvas so its layout is authored at one reference resolution.
// With ScaleWithScreenSize the screen match mode picks the scale factor:
//   MatchWidthOrHeight  blends, on a log scale, between fitting the width (match 0) and
//                       fitting the height (match 1);
//   Expand              the larger canvas of the two fits: the whole reference rectangle
//                       is on screen at any aspect ratio, and the canvas grows along the
//                       screen's longer side (a centred layout inside the reference never
//                       leaves the screen);
//   Shrink              the smaller canvas: the reference rectangle covers the screen.
// The game's windows use the phone reference 1080 x 2340 with Expand, which keeps every
// control on screen from 9:16 to 9:21 portrait.

#include "engine/core/GameObject.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScaleMode> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"ConstantPixelSize", "ScaleWithScreenSize"};
        return names;
    }
};

template <>
struct EnumNames<ScreenMatchMode> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"MatchWidthOrHeight", "Expand", "Shrink"};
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
        Field(v, "_screenMatchMode", _screenMatchMode);
        Field(v, "_matchWidthOrHeight", _matchWidthOrHeight);
        Field(v, "_scaleFactor", _scaleFactor);
    }

    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }  // MatchWidthOrHeight only
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = Clamp01(match); }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }  // ConstantPixelSize only

    float ScaleFactorFor(const Vector2& screenSize) const;  // reference units to pixels

private:
    ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    float _scaleFactor = 1.0f;
};

}  // namespace engine
