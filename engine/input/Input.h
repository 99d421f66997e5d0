#pragma once
// The input of the running engine, as game code reads it. Positions are screen pixels
// from the bottom-left, with z = 0. Without a running engine everything reads as idle.

#include <functional>
#include <optional>

#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // Touches of this frame, in the order the fingers went down.
    static int TouchCount();
    static Touch GetTouch(int index);  // index in 0..TouchCount()-1

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonDown(int button);  // went down in this frame
    static bool GetMouseButtonUp(int button);    // went up in this frame
    static Vector3 MousePosition();

    // Pointers are the mouse (MOUSE_POINTER_ID) and fingers (their finger id).
    static std::optional<Vector2> PointerPosition(int pointerId);
    static bool IsPointerOverUi(int pointerId);  // false until the UI registers a query
    static bool HasPointerOverUiQuery();
    static void SetPointerOverUiQuery(std::function<bool(int pointerId)> query);
};

}  // namespace engine
