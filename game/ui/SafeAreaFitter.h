#pragma once
// Keeps its rectangle on the screen's safe area (clear of notches and rounded corners):
// a window's controls sit under it, its backdrop outside it. It follows changes of the
// screen size or safe area, checked once a frame.

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace game {

class SafeAreaFitter final : public engine::Component {
public:
    CHOPPER_COMPONENT(SafeAreaFitter)
    void OnEnable() override { Fit(); }
    void Update() override;

private:
    void Fit();

    engine::ScreenRect _fitted;
    int _width = 0;
    int _height = 0;
};

}  // namespace game
