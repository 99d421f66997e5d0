/*
 * Polls SATouchInfo once per Update and turns its phase into press state, drag measures and touch
 * events. Began fixes the start and base points, Moved measures against them, and ResetPress
 * zeroes them on each frame without a press. Only the singleton instance does this work.
 */
#include "game/input/InputManager.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/core/InGameEvents.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float DRAG_MAX_SCREEN_SHARE = 0.15f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;
}  // namespace

void InputManager::Awake() {
    // The base class settles which component is the instance, so the check below must follow it.
    SingletonComponent::Awake();
    if (!IsInstance()) return;
    // A screen 1080 pixels wide gives 162 pixels.
    _dragMaxDistance = static_cast<float>(engine::Screen::Width()) * DRAG_MAX_SCREEN_SHARE;
}

void InputManager::Update() {
    // A duplicate lives on until the end of the frame; it must not announce presses again.
    if (!IsInstance()) return;
    _touchPhase = SATouchInfo::GetPhase();
    switch (_touchPhase) {
        case SATouchPhase::Began:
            Began();
            break;
        case SATouchPhase::Moved:
            Moved();
            break;
        case SATouchPhase::Stationary:
            break;
        case SATouchPhase::Ended:
        case SATouchPhase::Canceled:
        case SATouchPhase::None:
            // The reset comes before EndTouch, so listeners find IsPressed false and the positions
            // at zero; PressedOnGui keeps its value until the next press.
            ResetPress();
            if (_touchPhase == SATouchPhase::Ended) InGameEvents::Trigger(InputEventType::EndTouch);
            break;
    }
}

void InputManager::Began() {
    _isPressed = true;
    const Vector3 position = SATouchInfo::GetPosition();
    _firstTouchPos = position;
    _inputBasePos = position;
    _currentTouchPos = position;
    InGameEvents::Trigger(InputEventType::BeginTouch);
    // After the event: its listeners still see how the previous press began.
    _pressedOnGui = IsPointerOverUI();
}

void InputManager::Moved() {
    // Saved before the new position is read, or the distance from the previous position would be
    // zero.
    _prevTouchPos = _currentTouchPos;
    _currentTouchPos = SATouchInfo::GetPosition();
    _deltaPosition = SATouchInfo::GetDeltaPosition();
    _dragDistance = glm::length(_currentTouchPos - _firstTouchPos);
    _dragDisFromInputPos = glm::length(_currentTouchPos - _inputBasePos);
    _dragDirection = _currentTouchPos - _firstTouchPos;
    _dragDirFromInputPos = _currentTouchPos - _inputBasePos;
    _dragDisFromPrevPos = glm::length(_currentTouchPos - _prevTouchPos);
    _dragAngle = GetAngle(_dragDirection);
    _dragAngleFromInputPos = GetAngle(_dragDirFromInputPos);
    // Pulls the base point along the drag line until it is exactly the maximum distance behind the
    // finger. With a limit of 162, a base at x 100 and a finger at x 300, the base moves to 138.
    // The distance is above zero here, so normalizing is well defined.
    if (_dragDisFromInputPos > _dragMaxDistance)
        _inputBasePos = _currentTouchPos - glm::normalize(_dragDirFromInputPos) * _dragMaxDistance;
}

void InputManager::ResetPress() {
    _isPressed = false;
    _firstTouchPos = Vector3(0.0f);
    _inputBasePos = Vector3(0.0f);
    _prevTouchPos = Vector3(0.0f);
    _currentTouchPos = Vector3(0.0f);
    _deltaPosition = Vector3(0.0f);
    _dragDirection = Vector3(0.0f);
    _dragDirFromInputPos = Vector3(0.0f);
    _dragDistance = 0.0f;
    _dragDisFromInputPos = 0.0f;
    _dragDisFromPrevPos = 0.0f;
    _dragAngle = 0.0f;
    _dragAngleFromInputPos = 0.0f;
}

bool InputManager::IsPointerOverUI() const {
    int pointerId = engine::MOUSE_POINTER_ID;
    // A touch is looked up by its finger id; mouse mode, or no touch at all, uses the mouse
    // pointer.
    if (!SATouchInfo::IsEditor() && engine::Input::TouchCount() > 0)
        pointerId = engine::Input::GetTouch(0).fingerId;
    return engine::Input::IsPointerOverUi(pointerId);
}

float InputManager::GetAngle(const Vector3& direction) {
    // Passing x before y measures clockwise from the top instead of anticlockwise from the right.
    // A direction of (1, 0) gives 90, while (-1, 0) gives -90, which becomes 270.
    const float angle = std::atan2(direction.x, direction.y) * DEGREES_PER_RADIAN;
    return angle < 0.0f ? angle + 360.0f : angle;
}

}  // namespace game
