#pragma once
// A pointer that bobs half a unit up and down forever, drawing the eye in authored scenes.

#include "engine/core/GameObject.h"

namespace game {

class OnboardingArrow final : public engine::Component {
public:
    CHOPPER_COMPONENT(OnboardingArrow)
    bool IsBehaviour() const override { return false; }

    static constexpr float BOB_HEIGHT = 0.5f;
    static constexpr float BOB_SECONDS = 0.7f;

    void Awake() override;
};

}  // namespace game
