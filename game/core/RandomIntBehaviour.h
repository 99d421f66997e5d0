#pragma once
// On entry into its animation state, sets an integer parameter to a random variant
// 0 .. _animCount - 1, so transitions can pick one of several variant clips.

#include <string>

#include "engine/render/Animator.h"

namespace game {

class RandomIntBehaviour final : public engine::StateMachineBehaviour {
public:
    CHOPPER_RECORD(RandomIntBehaviour)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_animCount", _animCount);
        Field(v, "_paramName", _paramName);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;

private:
    int32_t _animCount = 1;
    std::string _paramName;
};

}  // namespace game
