/*
 * Collects input from SDL, scripts and direct Queue calls, and turns it into the touch, mouse and
 * text state of each frame. Events only join a queue when they arrive; OnFrameBegin applies them,
 * so the state holds still while game code reads it. Each finger takes at most one press or lift a
 * frame, and the mouse one button change; what follows waits in the queue for a later frame. With
 * a recorder set, left-button input takes the path of scripted touches, so that the recorded run
 * and its replay go through the same code.
 */
#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

// SDL's y runs down from the top; ours runs up from the bottom.
Vector2 WindowToScreen(uint32_t windowId, int x, int y) {
    // The scale stays 1 when the window is unknown or reports no size. For a 400x800 point window
    // over an 800x1600 pixel screen both scales are 2, and the point (100, 200) becomes (200,
    // 1200).
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // High-DPI windows report points; the screen is measured in drawable pixels.
        if (width > 0 && height > 0) {
            scaleX = static_cast<float>(Screen::Width()) / static_cast<float>(width);
            scaleY = static_cast<float>(Screen::Height()) / static_cast<float>(height);
        }
    }
    return {static_cast<float>(x) * scaleX,
            static_cast<float>(Screen::Height()) - static_cast<float>(y) * scaleY};
}

Vector2 NormalisedToScreen(float x, float y) {
    // SDL gives finger positions as fractions of the window from its top-left, so no window size
    // is needed: (0.25, 0.25) on a 1000x2000 screen is (250, 1500).
    return {x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height())};
}

int MouseButtonIndex(uint8_t sdlButton) {
    // SDL numbers the middle button 2 and the right one 3, while game code expects right as 1 and
    // middle as 2, so the values cannot just be shifted. Other buttons give -1, and the caller
    // drops them.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void InputSystem::HandleSdlEvent(const SDL_Event& event) {
    // Recording goes first and may use the event up. What it passes on, such as text, keys and the
    // other mouse buttons, is handled as usual but does not reach the recorder.
    if (_recorder && RecordSdlEvent(event)) return;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchAction action = event.type == SDL_FINGERDOWN ? TouchAction::Down
                                       : event.type == SDL_FINGERUP ? TouchAction::Up
                                                                    : TouchAction::Move;
            QueueTouch(action, static_cast<int64_t>(event.tfinger.fingerId),
                       NormalisedToScreen(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_MOUSEMOTION:
            QueueMouseMove(WindowToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButtonIndex(event.button.button);
            if (button < 0) break;
            QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                             WindowToScreen(event.button.windowID, event.button.x, event.button.y));
            break;
        }
        case SDL_TEXTINPUT:
            QueueText(event.text.text);
            break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    QueueKey(TextKey::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    QueueKey(TextKey::Return);
                    break;
                case SDLK_ESCAPE:
                    QueueKey(TextKey::Escape);
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAllTouches();
            break;
        default:
            break;
    }
}

// Plays and records an event as a scripted touch; true means the event is used up. A script holds
// only the touches of one pointer, so input it cannot express, such as fingers and hovering, is
// swallowed here to keep the live run equal to its replay.
bool InputSystem::RecordSdlEvent(const SDL_Event& event) {
    const auto press = [this](TouchAction action, const Vector2& position) {
        const bool down = action == TouchAction::Down;
        // A press while pressed or a lift while lifted changes nothing and is dropped. This also
        // drops the cancel on focus loss when no button is held.
        if (down == _recordedPress && action != TouchAction::Move) return;
        if (action == TouchAction::Move && !_recordedPress) return;
        _recordedPress = down || action == TouchAction::Move;
        // Kept because a focus event carries no position, and the cancel has to be placed
        // somewhere.
        _recordedPosition = position;
        QueueScriptedTouch(action, position);
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return true;  // SDL's mouse emulation of the first finger is what plays
        case SDL_MOUSEMOTION:
            press(TouchAction::Move, WindowToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            press(event.type == SDL_MOUSEBUTTONDOWN ? TouchAction::Down : TouchAction::Up,
                  WindowToScreen(event.button.windowID, event.button.x, event.button.y));
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                press(TouchAction::Cancel, _recordedPosition);
            // Passed on so that HandleSdlEvent also cancels the other touches. The cancel queued
            // just above already counts as the lift of finger 0, so CancelAllTouches adds no
            // second one for it.
            return false;
        default:
            return false;
    }
}

void InputSystem::QueueTouch(TouchAction action, int64_t rawFinger, const Vector2& position) {
    _queue.push_back({Device::Finger, action, rawFinger, position});
}

void InputSystem::QueueText(std::string utf8) {
    // An entry holds either text or a key, and empty ones are kept out, so readers can tell the
    // two apart by the key.
    if (!utf8.empty()) _textQueue.push_back({std::move(utf8), TextKey::None});
}

void InputSystem::QueueKey(TextKey key) {
    if (key != TextKey::None) _textQueue.push_back({"", key});
}

void InputSystem::QueueMouseMove(const Vector2& position) {
    _queue.push_back({Device::MouseMove, TouchAction::Move, 0, position});
}

void InputSystem::QueueMouseButton(int button, bool down, const Vector2& position) {
    // ApplyMouse uses the button as an array index without a check of its own, so the range has to
    // be enforced here.
    if (button < 0 || button >= MOUSE_BUTTON_COUNT) return;
    _queue.push_back({Device::MouseButton, down ? TouchAction::Down : TouchAction::Up, button, position});
}

void InputSystem::CancelAllTouches() {
    // Works out which fingers will be down once the queue has been applied: the tracked ones, then
    // each queued press and lift in order. A finger whose lift is still waiting gets no cancel,
    // while one whose press is still waiting gets its cancel after that press.
    std::vector<int64_t> down;
    for (const TrackedTouch& tracked : _touches)
        down.push_back(tracked.rawFinger);
    for (const RawEvent& event : _queue) {
        if (event.device != Device::Finger) continue;
        const auto at = std::find(down.begin(), down.end(), event.key);
        if (event.action == TouchAction::Down && at == down.end()) down.push_back(event.key);
        if ((event.action == TouchAction::Up || event.action == TouchAction::Cancel) && at != down.end())
            down.erase(at);
    }
    for (const int64_t finger : down)
        QueueTouch(TouchAction::Cancel, finger, {0.0f, 0.0f});
}

void InputSystem::SetScript(InputScript script) {
    _hasScript = true;
    _script = std::move(script);
    // A new script starts from its first event, however far the previous one had played.
    _scriptNext = 0;
}

void InputSystem::QueueScriptEvents() {
    // Script times are rounded to the microsecond, which can put them just after their frame. A
    // touch taken at 1/60 s is written as 0.016667, above 0.0166666...; without the margin it
    // would play one frame late.
    const double now = Engine::Instance().GetTime().time + 1e-6;
    // Stops at the first event still to come, which relies on the events being in time order.
    while (_scriptNext < _script.events.size() && _script.events[_scriptNext].time <= now) {
        const ScriptedTouch& scripted = _script.events[_scriptNext++];
        QueueScriptedTouch(scripted.action, scripted.position);
    }
}

// Queues the touch as finger 0 and as the left mouse button, so code that reads either one sees
// it.
void InputSystem::QueueScriptedTouch(TouchAction action, const Vector2& position) {
    QueueTouch(action, 0, position);
    if (action == TouchAction::Down) QueueMouseButton(0, true, position);
    if (action == TouchAction::Move) QueueMouseMove(position);
    // A mouse cannot be cancelled: the emulated button is simply released.
    if (action == TouchAction::Up || action == TouchAction::Cancel) QueueMouseButton(0, false, position);
    // The time is a placeholder; RecordQueuedTouches fills it in at the next frame.
    if (_recorder) _unrecorded.push_back({0.0, action, position});
}

void InputSystem::RecordQueuedTouches() {
    if (!_recorder) return;
    const double now = Engine::Instance().GetTime().time;
    for (ScriptedTouch& touch : _unrecorded) {
        // Touches are stamped with the frame that takes them from the queue, not with their
        // arrival, so a replay queues them in the same frame. One that then has to wait behind an
        // earlier event is recorded now all the same, as the replay will make it wait too.
        touch.time = now;
        _recorder(touch);
    }
    _unrecorded.clear();
}

// Moves the state on by one frame. Last frame's changes are cleared first, then script events join
// the queue, touches are recorded, and the queue is applied. Clearing after applying would wipe
// out the new phases and button edges before game code saw them.
void InputSystem::OnFrameBegin() {
    // Text that came in since the last frame is readable for this one frame; the swap reuses both
    // buffers.
    _frameText.swap(_textQueue);
    _textQueue.clear();
    // A lifted finger stays listed for the whole frame in which it ended and goes only now.
    // Erasing keeps the order of the rest, so touches stay in the order they went down.
    std::erase_if(_touches, [](const TrackedTouch& tracked) {
        return tracked.touch.phase == TouchPhase::Ended || tracked.touch.phase == TouchPhase::Canceled;
    });
    for (TrackedTouch& tracked : _touches) {
        tracked.touch.phase = TouchPhase::Stationary;
        tracked.touch.deltaPosition = {0.0f, 0.0f};
        // Movement is measured from here, so several moves in one frame add up: from x 100 to 110
        // to 130 gives a delta of 30, not 20.
        tracked.framePosition = tracked.touch.position;
        tracked.changed = false;
    }
    std::fill(std::begin(_mouseDown), std::end(_mouseDown), false);
    std::fill(std::begin(_mouseUp), std::end(_mouseUp), false);
    _mouseChanged = false;

    QueueScriptEvents();
    RecordQueuedTouches();
    std::vector<RawEvent> waiting;
    std::vector<int64_t> blockedFingers;
    bool mouseBlocked = false;
    // A quick tap can put a press and a lift in the queue together. The press is applied now and
    // the lift waits, so game code sees Began in one frame and Ended in the next. Once an event
    // waits, later ones of that finger, or of the mouse, wait behind it to keep their order; other
    // fingers carry on.
    for (const RawEvent& event : _queue) {
        const bool finger = event.device == Device::Finger;
        const bool blocked = finger ? std::find(blockedFingers.begin(), blockedFingers.end(), event.key) !=
                                          blockedFingers.end()
                                    : mouseBlocked;
        if (!blocked && Apply(event)) continue;
        waiting.push_back(event);
        if (finger) {
            blockedFingers.push_back(event.key);
        } else {
            mouseBlocked = true;
        }
    }
    // Only the events that had to wait stay queued, in their old order, ahead of anything that
    // arrives later.
    _queue.swap(waiting);
}

bool InputSystem::Apply(const RawEvent& event) {
    return event.device == Device::Finger ? ApplyFinger(event) : ApplyMouse(event);
}

// Returns false when the event has to wait for a later frame; true means it is finished with, even
// if it was dropped.
bool InputSystem::ApplyFinger(const RawEvent& event) {
    auto tracked = std::find_if(_touches.begin(), _touches.end(),
                                [&](const TrackedTouch& t) { return t.rawFinger == event.key; });
    if (tracked == _touches.end()) {
        // Moves and lifts of a finger we never saw go down are dropped.
        if (event.action != TouchAction::Down) return true;
        Touch touch;
        touch.fingerId = FreeFingerId();
        touch.position = event.position;
        touch.phase = TouchPhase::Began;
        // Marked as changed from the start, so a move or lift in the same frame waits and Began is
        // seen for a full frame.
        _touches.push_back({event.key, touch, event.position, true});
        ++_counts.began;
        return true;
    }
    // The finger has already gone down or ended in this frame, and a second change would hide the
    // first.
    if (tracked->changed) return false;
    tracked->touch.position = event.position;
    tracked->touch.deltaPosition = event.position - tracked->framePosition;
    if (event.action == TouchAction::Up || event.action == TouchAction::Cancel) {
        const bool ended = event.action == TouchAction::Up;
        tracked->touch.phase = ended ? TouchPhase::Ended : TouchPhase::Canceled;
        tracked->changed = true;
        ++(ended ? _counts.ended : _counts.cancelled);
    } else if (tracked->touch.deltaPosition != Vector2{0.0f, 0.0f}) {
        tracked->touch.phase = TouchPhase::Moved;
    }
    return true;
}

bool InputSystem::ApplyMouse(const RawEvent& event) {
    // After a button change even moves wait, so the position game code reads with a click is the
    // one where it happened.
    if (_mouseChanged) return false;
    _mousePosition = event.position;
    // Moves do not count as a change, so any number of them fit in one frame and the last position
    // wins.
    if (event.device == Device::MouseMove) return true;
    const auto button = static_cast<size_t>(event.key);
    const bool down = event.action == TouchAction::Down;
    // A repeated press or release updates the position but gives no new edge.
    if (_mouseHeld[button] == down) return true;
    _mouseHeld[button] = down;
    (down ? _mouseDown : _mouseUp)[button] = true;
    _mouseChanged = true;
    return true;
}

// Gives the lowest number no listed touch uses, as raw finger ids can be any value. With 0 and 1
// down, lifting 0 frees it for the next finger, but only after the ended touch has left the list.
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(_touches.begin(), _touches.end(),
                                      [id](const TrackedTouch& t) { return t.touch.fingerId == id; });
        if (!used) return id;
    }
}

bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < MOUSE_BUTTON_COUNT && _mouseHeld[button];
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < MOUSE_BUTTON_COUNT && _mouseDown[button];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < MOUSE_BUTTON_COUNT && _mouseUp[button];
}

std::optional<Vector2> InputSystem::PointerPosition(int pointerId) const {
    // The mouse has a position whether or not a button is held, while a finger has one only as
    // long as it is listed, which includes the frame it ends in.
    if (pointerId == MOUSE_POINTER_ID) return _mousePosition;
    for (const TrackedTouch& tracked : _touches) {
        if (tracked.touch.fingerId == pointerId) return tracked.touch.position;
    }
    return std::nullopt;
}

}  // namespace engine
