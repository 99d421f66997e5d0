/*
 * Compares the current safe area and screen size with those recorded at the last fit, and fits the
 * rectangle again when they differ.
 */
#include "game/ui/SafeAreaFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace game {

namespace {

bool Same(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void SafeAreaFitter::Update() {
    if (!Same(_fitted, engine::Screen::SafeArea()) || _width != engine::Screen::Width() ||
        _height != engine::Screen::Height())
        Fit();
}

void SafeAreaFitter::Fit() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    // With no rectangle nothing is recorded, so Update may try again next frame.
    if (rect == nullptr) return;
    engine::FitToSafeArea(*rect);
    _fitted = engine::Screen::SafeArea();
    _width = engine::Screen::Width();
    _height = engine::Screen::Height();
}

}  // namespace game
