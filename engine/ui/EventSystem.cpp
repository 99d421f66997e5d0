/*
 * Turns pointer samples into down, move and up steps and hands them to handlers found by walking
 * up from the topmost graphic under the point. PointerDown records the press in _data: the pressed
 * element, the drag target and whether a click is still possible. Later moves and the release use
 * those targets, and a click also looks again at what lies under the finger. Text and keys take a
 * separate path, to the selected object, which a press can change.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

EventSystem& EventSystem::Current() {
    return Engine::Instance().GetSystem<UiSystem>()->Events();
}

GameObject* EventSystem::TopmostAt(const Vector2& screenPoint) const {
    const std::vector<UiHit> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : &hits.front().graphic->GetGameObject();
}

bool EventSystem::IsPointerOverUI() const {
    if (_down) return _pressOverUi;
    // With nothing pressed, the last hover position is tested; a source that reports no pointer
    // gives false.
    return _hoverKnown && TopmostAt(_hover) != nullptr;
}

void EventSystem::ProcessPointerSource() {
    if (!_source) return;
    const PointerSample sample = _source();
    _hoverKnown = sample.present;
    _hover = sample.position;
    if (sample.down && !_down) {
        PointerDown(sample.position);
    } else if (_down && sample.position != _data.position) {
        PointerMove(sample.position);
    }
    // Tested apart from the move above, so a sample that both moves and releases does the two in
    // that order.
    if (!sample.down && _down) {
        if (sample.canceled) {
            PointerCancel();
        } else {
            PointerUp(sample.position);
        }
    }
}

void EventSystem::PointerDown(const Vector2& position) {
    // A second press without a release first ends the earlier one at its last position, so its
    // handlers still get their up and end-of-drag.
    if (_down) PointerUp(_data.position);
    _down = true;
    _hover = position;
    _data = PointerEventData{};
    _data.position = position;
    _data.pressPosition = position;
    GameObject* top = TopmostAt(position);
    _pressOverUi = top != nullptr;
    _data.rawPointerPress.Reset(top);

    GameObject* selectable = FindEventHandler<ISelectHandler>(top);
    // A press where nothing takes selection gives null here, which deselects the current object.
    if (selectable != _selected.Get()) SetSelectedObject(selectable);

    GameObject* pressed = FindEventHandler<IPointerDownHandler>(top);
    // A press handler anywhere up the parents wins over a nearer click handler; clicks are
    // searched only when there is none.
    if (pressed == nullptr) pressed = FindEventHandler<IPointerClickHandler>(top);
    _data.pointerPress.Reset(pressed);
    _data.eligibleForClick = true;
    _data.pointerDrag.Reset(FindEventHandler<IDragHandler>(top));
    ExecuteEvent<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::PointerMove(const Vector2& position) {
    _data.delta = position - _data.position;
    _data.position = position;
    _hover = position;
    if (!_down) return;
    GameObject* drag = _data.pointerDrag.Get();
    if (drag == nullptr) return;
    // At the default threshold of 10 pixels, a shift of (6, 8) has length 10 and starts a drag,
    // while (6, 7) does not.
    if (!_data.dragging && glm::length(position - _data.pressPosition) >= _dragThreshold) {
        _data.dragging = true;
        ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // A drag taken by something other than the pressed element (a list under a
        // button) releases the press without a click.
        GameObject* pressed = _data.pointerPress.Get();
        if (pressed != nullptr && pressed != drag) {
            ExecuteEvent<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            _data.pointerPress.Reset();
        }
        _data.eligibleForClick = false;
    }
    // The target is read from its handle again, since the handlers called above may have destroyed
    // it.
    if (_data.dragging)
        ExecuteEvent<IDragHandler>(_data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::PointerUp(const Vector2& position) {
    if (!_down) return;
    // The last stretch counts as a move, so a quick swipe can still cross the threshold and lose
    // its click.
    if (position != _data.position) PointerMove(position);
    GameObject* pressed = _data.pointerPress.Get();
    ExecuteEvent<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // Releasing over another element gives the pressed one its up but no click.
    if (pressed != nullptr && _data.eligibleForClick &&
        FindEventHandler<IPointerClickHandler>(TopmostAt(position)) == pressed)
        ExecuteEvent<IPointerClickHandler>(pressed,
                                           [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    if (_data.dragging)
        ExecuteEvent<IEndDragHandler>(_data.pointerDrag.Get(),
                                      [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    _down = false;
    _pressOverUi = false;
    _data.pointerPress.Reset();
    _data.pointerDrag.Reset();
    _data.dragging = false;
}

void EventSystem::PointerCancel() {
    _data.eligibleForClick = false;
    PointerUp(_data.position);
}

void EventSystem::SetSelectedObject(GameObject* object) {
    if (object == _selected.Get()) return;
    GameObject* previous = _selected.Get();
    // Stored before the callbacks, so they already see the new selection.
    _selected.Reset(object);
    ExecuteEvent<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    ExecuteEvent<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::SubmitText(const std::string& utf8) {
    ExecuteEvent<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::SubmitKey(UiKey key) {
    ExecuteEvent<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnKey(key); });
}

bool EventSystem::WantsTextInput() const {
    // A handler on a parent does not count, because SubmitText and SubmitKey call only handlers on
    // the selected object itself.
    return FindEventHandler<ITextInputHandler>(_selected.Get()) == _selected.Get() &&
           _selected.Get() != nullptr;
}

}  // namespace engine
