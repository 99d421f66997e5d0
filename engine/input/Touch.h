#pragma once
// One finger on the screen as a frame sees it. Positions are pixels from the bottom-left
// of the screen.

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;  // the lowest id free when the finger went down; stable until it lifts
    Vector2 position{0.0f, 0.0f};
    Vector2 deltaPosition{0.0f, 0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What a finger did, as the window or an input script reports it.
enum class TouchAction { Down, Move, Up, Cancel };

// Typing for a text box: a piece of text, or one of the editing keys.
enum class TextKey { None, Backspace, Return, Escape };
struct TextInput {
    std::string text;  // UTF-8; empty for a key
    TextKey key = TextKey::None;
};

// The pointer id of the mouse in pointer queries; fingers use their finger id.
inline constexpr int MOUSE_POINTER_ID = -1;

}  // namespace engine
