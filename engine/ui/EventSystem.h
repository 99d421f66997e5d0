#pragma once
// Routes the pointer to the UI: what lies under a screen point, pointer down, up and
// click to the element under the finger, drags (slider handles, the scroll-snap list),
// the selected element (an input field being edited) and keyboard text to it. It reads
// the pointer once a frame from its pointer source (engine/input's touch or mouse state);
// tests may drive it directly with PointerDown / PointerMove / PointerUp.
//
// A press that began over the UI keeps the pointer "over the UI" until it is released,
// wherever it moves, so a drag that starts on a button never also steers the game.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiElements.h"

namespace engine {

struct PointerSample {
    bool present = false;  // a mouse, or a finger on the screen
    bool down = false;
    bool canceled = false;   // the press ended without a release (no click)
    Vector2 position{0.0f};  // screen pixels, origin at the lower left
};

class EventSystem {
public:
    static EventSystem& Current();  // the running engine's

    using PointerSource = std::function<PointerSample()>;
    void SetPointerSource(PointerSource source) { _source = std::move(source); }
    void ProcessPointerSource();  // once a frame, from the UI system

    std::vector<UiHit> RaycastAll(const Vector2& screenPoint) const { return RaycastUi(screenPoint); }
    GameObject* TopmostAt(const Vector2& screenPoint) const;
    bool IsPointerOverUI() const;
    bool IsPointerDown() const { return _down; }

    void PointerDown(const Vector2& position);
    void PointerMove(const Vector2& position);
    void PointerUp(const Vector2& position);
    void PointerCancel();  // ends a press with its up and end-of-drag, but no click

    GameObject* SelectedObject() const { return _selected.Get(); }
    void SetSelectedObject(GameObject* object);
    void SubmitText(const std::string& utf8);  // typed text for the selected element
    void SubmitKey(UiKey key);
    bool WantsTextInput() const;  // an element that takes typing is selected

    float DragThreshold() const { return _dragThreshold; }  // pixels
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

private:
    PointerSource _source;
    PointerEventData _data;
    bool _down = false;
    bool _pressOverUi = false;
    bool _hoverKnown = false;
    Vector2 _hover{0.0f};
    Handle<GameObject> _selected;
    float _dragThreshold = 10.0f;
};

// The first object from `start` up through its parents with an enabled handler of type
// T, or null.
template <class T>
GameObject* FindEventHandler(GameObject* start) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        for (T* handler : t->GetGameObject().GetComponents<T>()) {
            if (auto* component = dynamic_cast<Component*>(handler);
                component != nullptr && component->IsActiveAndEnabled())
                return &t->GetGameObject();
        }
    }
    return nullptr;
}

// Calls `call` on each enabled handler of type T on `object`; false when it has none.
template <class T, class F>
bool ExecuteEvent(GameObject* object, F&& call) {
    if (object == nullptr) return false;
    bool handled = false;
    for (T* handler : object->GetComponents<T>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

}  // namespace engine
