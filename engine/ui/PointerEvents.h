#pragma once
// What the event system tells UI components about the pointer (a finger or the mouse),
// and the handler interfaces they implement to hear it. Each event goes to the first
// object, from the one under the pointer up through its parents, that has a handler
// for it.

#include <string>

#include "engine/core/GameObject.h"

namespace engine {

struct PointerEventData {
    Vector2 position{0.0f};              // screen pixels, origin at the lower left
    Vector2 delta{0.0f};                 // since the last event
    Vector2 pressPosition{0.0f};         // where the press began
    Handle<GameObject> pointerPress;     // the object that took the press (down handler or click handler)
    Handle<GameObject> pointerDrag;      // the object that takes drags
    Handle<GameObject> rawPointerPress;  // the topmost object hit at the press
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;  // to the object that took the press
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;  // released over the pressed object
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

enum class UiKey { Backspace, Return, Escape };

// Keyboard input for the selected object (an input field being edited).
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKey(UiKey key) = 0;
};

}  // namespace engine
