/*
 * Starts one relative, linear tween that restarts endlessly, so successive turns join without a
 * jump; with no target, nothing starts.
 */
#include "game/core/RotationGround.h"

#include "engine/tween/Tweens.h"

namespace game {

void RotationGround::Start() {
    if (!_rotateTarget) return;
    engine::Tweens::LocalRotate(*_rotateTarget, {0.0f, 360.0f, 0.0f}, TURN_SECONDS,
                                engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
