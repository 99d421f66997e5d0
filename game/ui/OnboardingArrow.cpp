/*
 * Starts one endless tween between the height found in Awake and half a unit above it.
 */
#include "game/ui/OnboardingArrow.h"

#include "engine/tween/Tweens.h"

namespace game {

void OnboardingArrow::Awake() {
    engine::Transform& self = GetTransform();
    engine::Tweens::MoveY(self, self.Position().y + BOB_HEIGHT, BOB_SECONDS)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
