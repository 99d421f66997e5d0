/*
 * Answers phase, position and movement queries from either the mouse or the first touch. Each
 * query calls SetUp first, which picks the source once and keeps it until Reset. Mouse movement is
 * worked out from a stored position, while touch movement comes from the engine.
 */
#include "game/input/SATouchInfo.h"

#include "engine/input/Input.h"
#include "engine/services/Platform.h"

namespace game {

using engine::Input;
using engine::Vector3;

void SATouchInfo::SetUp() {
    if (_setUp) return;
    _setUp = true;
    _isAndroid = engine::Platform::Current() == engine::RuntimePlatform::Android;
    _isIOS = engine::Platform::Current() == engine::RuntimePlatform::IPhonePlayer;
    _isEditor = !_isAndroid && !_isIOS;
}

bool SATouchInfo::IsEditor() {
    SetUp();
    return _isEditor;
}

void SATouchInfo::Reset() {
    _setUp = false;
    _isAndroid = false;
    _isIOS = false;
    _isEditor = false;
    _prebPosition = Vector3(0.0f);
}

SATouchPhase SATouchInfo::GetPhase() {
    SetUp();
    if (_isEditor) {
        // The press is tested before the held button, so a frame that reports both counts as
        // Began. Storing the position here makes the first delta start from the press point.
        if (Input::GetMouseButtonDown(0)) {
            _prebPosition = Input::MousePosition();
            return SATouchPhase::Began;
        }
        if (Input::GetMouseButton(0)) return SATouchPhase::Moved;
        if (Input::GetMouseButtonUp(0)) return SATouchPhase::Ended;
        return SATouchPhase::None;
    }
    if (Input::TouchCount() == 0) return SATouchPhase::None;
    // The cast relies on the engine's phase numbers matching those of SATouchPhase.
    return static_cast<SATouchPhase>(Input::GetTouch(0).phase);
}

Vector3 SATouchInfo::GetPosition() {
    SetUp();
    if (_isEditor) return GetPhase() != SATouchPhase::None ? Input::MousePosition() : Vector3(0.0f);
    if (Input::TouchCount() == 0) return Vector3(0.0f);
    const engine::Vector2 position = Input::GetTouch(0).position;
    return {position.x, position.y, 0.0f};
}

Vector3 SATouchInfo::GetDeltaPosition() {
    SetUp();
    if (_isEditor) {
        if (GetPhase() == SATouchPhase::None) return Vector3(0.0f);
        const Vector3 mouse = Input::MousePosition();
        const Vector3 delta = mouse - _prebPosition;
        // Each call uses up the movement: a second one in the same frame returns zero if the mouse
        // position is unchanged.
        _prebPosition = mouse;
        return delta;
    }
    if (Input::TouchCount() == 0) return Vector3(0.0f);
    const engine::Vector2 delta = Input::GetTouch(0).deltaPosition;
    return {delta.x, delta.y, 0.0f};
}

}  // namespace game
