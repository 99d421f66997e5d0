#include "game/ui/MoveNavigationJoystick.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace game {

using engine::Tweens;

void MoveNavigationJoystick::Animate() {
    if (!_finger || !_fingerPath) return;
    engine::Transform& finger = _finger->GetTransform();
    // Back to where the last lap began, so the new one starts from the same point.
    if (engine::Tween* earlier = _path.Get()) earlier->Rewind();
    Tweens::Kill(&finger);
    std::vector<engine::Vector3> points;
    for (const engine::Transform* point : _fingerPath->GetTransform().Children())
        points.push_back(point->Position());
    if (points.empty()) return;
    // The lap starts on the first mark and closes back on it: four marks, four sides.
    finger.SetPosition(points.front());
    points.erase(points.begin());
    _path = Tweens::Path(finger, std::move(points), LAP_SECONDS, engine::PathMode::Closed)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1);
    if (_canvasGroup)
        engine::UiTweens::Fade(*_canvasGroup, 0.0f, FADE_SECONDS)
            .SetDelay(FADE_DELAY)
            .SetEase(engine::Ease::Linear);
}

void MoveNavigationJoystick::StopAnimate() {
    if (_finger) Tweens::Kill(&_finger->GetTransform());
}

}  // namespace game
