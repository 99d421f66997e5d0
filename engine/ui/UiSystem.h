#pragma once
// The UI's part of the frame. At the start of a frame (after input) it fits the canvases
// to the screen, lays out their trees and routes the pointer; before drawing it lays them
// out again, so what game code changed this frame is drawn where it belongs.

#include "engine/core/EngineSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class InputSystem;

class UiSystem final : public IEngineSystem {
public:
    // With an input system the pointer is its first finger, or else its left mouse
    // button, its typing goes to the selected text box, and its pointer-over-UI query is
    // answered here.
    explicit UiSystem(InputSystem* input = nullptr);

    void OnFrameBegin() override;
    void OnRender() override;

    EventSystem& Events() { return _events; }
    // Fits every enabled screen-space root canvas to the screen and lays out every
    // enabled canvas tree.
    static void UpdateCanvases();

private:
    void ConnectRenderer();  // draws the canvases through the renderer, once there is one

    EventSystem _events;
    int _rendererProvider = 0;
    InputSystem* _input = nullptr;
};

}  // namespace engine
