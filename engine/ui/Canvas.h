#pragma once
// The root of a drawn UI tree. A screen-space canvas covers the screen: its rectangle is
// the screen size divided by its scale factor (from a CanvasScaler beside it), and its
// Transform places that rectangle over the screen, so world space under it is screen
// pixels with the origin at the lower left. A world-space canvas is a panel placed by its
// own Transform (in-world markers). Canvases draw in sort order, higher on top; a canvas
// nested in another draws with its parent unless it overrides the sorting. Disabling a
// canvas hides its tree and takes it out of pointer hits.

#include "engine/core/GameObject.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<RenderMode> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"ScreenSpaceOverlay", "ScreenSpaceCamera",
                                                            "WorldSpace"};
        return names;
    }
};

class Canvas final : public Component {
public:
    CHOPPER_COMPONENT(Canvas)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_renderMode", _renderMode);
        Field(v, "_sortingOrder", _sortingOrder);
        Field(v, "_overrideSorting", _overrideSorting);
        Field(v, "_planeDistance", _planeDistance);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled canvas on an active object, in no particular order: the UI finds its
    // trees here instead of searching the scenes every frame.
    static const std::vector<Canvas*>& AllEnabled();
    static void ResetEnabled();  // forgets them all (process reset)
    // The enabled root canvases, in hierarchy order (scene roots, then depth first).
    static std::vector<Canvas*> EnabledRoots();

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    float PlaneDistance() const { return _planeDistance; }
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* ParentCanvas() const;  // the nearest canvas above, or null
    Canvas& RootCanvas();          // self for a root
    const Canvas& RootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas(); }
    bool IsScreenSpace() const { return _renderMode != RenderMode::WorldSpace; }
    float ScaleFactor() const { return _scaleFactor; }  // reference units to screen pixels
    // The sort order this canvas draws with: its own when root or overriding, else its parent's.
    int EffectiveSortingOrder() const;
    // Whether this canvas and every canvas above it are enabled and active.
    bool IsVisible() const;

    // Fits a screen-space root over the screen at the current scale factor.
    void UpdateScreenRect();

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int32_t _sortingOrder = 0;
    bool _overrideSorting = false;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;
};

}  // namespace engine
