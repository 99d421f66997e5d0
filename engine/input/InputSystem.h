#pragma once
// Touch and mouse state of the running engine (frame step 1). Raw input (window events,
// a headless input script, tests) is queued as it arrives and applied at the start of the
// next frame, so every component sees the same state for a whole frame.
//
// A frame shows at most one change of press state per finger and per mouse button: when a
// finger goes down and up between two frames, the frame sees Began and the next one
// Ended; events queued behind such a change wait for the next frame, in order.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

// Touches the frames have seen since the system was made: each finger that went down
// counts once as begun and, when it goes, once as ended or cancelled.
struct TouchCounts {
    int64_t began = 0;
    int64_t ended = 0;
    int64_t cancelled = 0;
};

class InputSystem final : public IEngineSystem {
public:
    static constexpr int MOUSE_BUTTON_COUNT = 3;  // 0 left, 1 right, 2 middle

    // Raw input, applied at the start of the next frame. Positions are screen pixels from
    // the bottom-left.
    void HandleSdlEvent(const SDL_Event& event);  // finger, mouse and typing events; others ignored
    void QueueTouch(TouchAction action, int64_t rawFinger, const Vector2& position);
    void QueueMouseMove(const Vector2& position);
    void QueueMouseButton(int button, bool down, const Vector2& position);
    void QueueText(std::string utf8);  // typed text (SDL text events)
    void QueueKey(TextKey key);        // an editing key went down
    void CancelAllTouches();           // the window lost focus: every finger down is cancelled
    // Replays a script at its game times, as touches and as the left mouse button (the way
    // a touch screen drives the mouse too).
    void SetScript(InputScript script);
    // One touch the way a script plays it: a finger and the left mouse button together.
    // The autoplay bot touches through here too, so its run is a script's run.
    void QueueScriptedTouch(TouchAction action, const Vector2& position);
    // Hands every scripted touch to `recorder` with the game time of the frame that takes
    // it in, so a script of those lines feeds the same frames the same touches. While a
    // recorder is set the window's left mouse button plays as scripted touches too (and
    // its fingers through SDL's mouse emulation of the first one); other buttons, hovering
    // and typing are not recorded.
    void SetRecorder(std::function<void(const ScriptedTouch&)> recorder) { _recorder = std::move(recorder); }
    bool HasScript() const { return _hasScript; }  // a script was given, even an empty one
    bool ScriptFinished() const { return _scriptNext >= _script.events.size(); }

    void OnFrameBegin() override;

    // State of the current frame.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)).touch; }
    bool GetMouseButton(int button) const;      // held
    bool GetMouseButtonDown(int button) const;  // went down in this frame
    bool GetMouseButtonUp(int button) const;    // went up in this frame
    Vector2 MousePosition() const { return _mousePosition; }
    std::optional<Vector2> PointerPosition(int pointerId) const;            // mouse or a finger down
    const std::vector<TextInput>& FrameText() const { return _frameText; }  // typing of this frame, in order
    const TouchCounts& Counts() const { return _counts; }

    // Whether a pointer is over a UI element: the UI event system answers once it registers.
    void SetPointerOverUiQuery(std::function<bool(int pointerId)> query) {
        _pointerOverUi = std::move(query);
    }
    bool IsPointerOverUi(int pointerId) const { return _pointerOverUi && _pointerOverUi(pointerId); }
    bool HasPointerOverUiQuery() const { return static_cast<bool>(_pointerOverUi); }

private:
    enum class Device : uint8_t { Finger, MouseMove, MouseButton };
    struct RawEvent {
        Device device;
        TouchAction action;  // for fingers; mouse buttons use Down and Up
        int64_t key;         // raw finger id or mouse button
        Vector2 position;
    };
    struct TrackedTouch {
        int64_t rawFinger;
        Touch touch;
        Vector2 framePosition;  // where the finger was when the frame began
        bool changed;           // went down or up in this frame
    };

    bool Apply(const RawEvent& event);  // false: must wait for the next frame
    bool ApplyFinger(const RawEvent& event);
    bool ApplyMouse(const RawEvent& event);
    void QueueScriptEvents();
    bool RecordSdlEvent(const SDL_Event& event);  // true: taken as a scripted touch (or dropped)
    void RecordQueuedTouches();
    int FreeFingerId() const;

    std::vector<RawEvent> _queue;
    std::vector<TrackedTouch> _touches;
    Vector2 _mousePosition{0.0f, 0.0f};
    bool _mouseHeld[MOUSE_BUTTON_COUNT] = {};
    bool _mouseDown[MOUSE_BUTTON_COUNT] = {};
    bool _mouseUp[MOUSE_BUTTON_COUNT] = {};
    bool _mouseChanged = false;  // a button changed in this frame; later mouse events wait
    InputScript _script;
    bool _hasScript = false;
    size_t _scriptNext = 0;
    std::function<bool(int)> _pointerOverUi;
    std::vector<TextInput> _textQueue;
    std::vector<TextInput> _frameText;
    TouchCounts _counts;
    std::function<void(const ScriptedTouch&)> _recorder;
    std::vector<ScriptedTouch> _unrecorded;  // queued since the last frame began; their time is its
    bool _recordedPress = false;             // the window's left button is down, as recorded
    Vector2 _recordedPosition{0.0f, 0.0f};
};

}  // namespace engine
