#pragma once
// Follows the first touch (or the left mouse button) once a frame and keeps the current
// press's positions and drag measures for everyone to read. Steering reads the drag from
// the base point, which starts where the press began and is pulled along whenever the
// finger gets farther than DragMaxDistance from it, like a floating joystick's centre.
// Raises BeginTouch when a press begins and EndTouch when it ends normally (never for a
// cancelled touch). Positions are screen pixels with z = 0; angles are degrees.

#include "engine/math/Math.h"
#include "game/core/SingletonComponent.h"
#include "game/input/SATouchInfo.h"

namespace game {

class InputManager final : public SingletonComponent<InputManager> {
public:
    CHOPPER_COMPONENT(InputManager)
    void Awake() override;
    void Update() override;

    SATouchPhase TouchPhase() const { return _touchPhase; }
    bool IsPressed() const { return _isPressed; }
    bool PressedOnGui() const { return _pressedOnGui; }                     // the current press began over UI
    bool PressedExceptGui() const { return _isPressed && !_pressedOnGui; }  // a press that steers
    const engine::Vector3& FirstTouchPos() const { return _firstTouchPos; }
    const engine::Vector3& PrevTouchPos() const { return _prevTouchPos; }
    const engine::Vector3& CurrentTouchPos() const { return _currentTouchPos; }
    const engine::Vector3& DeltaPosition() const { return _deltaPosition; }
    float DragDistance() const { return _dragDistance; }
    float DragDisFromPrevPos() const { return _dragDisFromPrevPos; }
    float DragAngle() const { return _dragAngle; }
    const engine::Vector3& InputBasePos() const { return _inputBasePos; }
    void SetInputBasePos(const engine::Vector3& position) { _inputBasePos = position; }
    float DragMaxDistance() const { return _dragMaxDistance; }  // 0.15 screen widths
    // Measured before the base point is pulled along, so they may exceed DragMaxDistance.
    float DragDisFromInputPos() const { return _dragDisFromInputPos; }
    const engine::Vector3& DragDirFromInputPos() const { return _dragDirFromInputPos; }
    const engine::Vector3& DragDirection() const { return _dragDirection; }
    float DragAngleFromInputPos() const { return _dragAngleFromInputPos; }

    bool IsPointerOverUI() const;
    // 0 to the top of the screen, 90 right, 180 down, 270 left; in [0, 360).
    static float GetAngle(const engine::Vector3& direction);

private:
    void Began();
    void Moved();
    void ResetPress();

    SATouchPhase _touchPhase = SATouchPhase::None;
    bool _isPressed = false;
    bool _pressedOnGui = false;
    engine::Vector3 _firstTouchPos{0.0f};
    engine::Vector3 _prevTouchPos{0.0f};
    engine::Vector3 _currentTouchPos{0.0f};
    engine::Vector3 _deltaPosition{0.0f};
    float _dragDistance = 0.0f;
    float _dragDisFromPrevPos = 0.0f;
    float _dragAngle = 0.0f;
    engine::Vector3 _inputBasePos{0.0f};
    float _dragMaxDistance = 0.0f;
    float _dragDisFromInputPos = 0.0f;
    engine::Vector3 _dragDirFromInputPos{0.0f};
    engine::Vector3 _dragDirection{0.0f};
    float _dragAngleFromInputPos = 0.0f;
};

}  // namespace game
