// RandomIntBehaviour picks a variant each time its state is entered.
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Animator.h"
#include "support/EngineTest.h"

namespace {

using testing_support::EngineTest;

using RandomIntBehaviourTest = EngineTest;

// Enters "Sitting" on the 30 even passes and "Idle" on the odd ones, collecting the variant after
// each.
TEST_F(RandomIntBehaviourTest, EachEntryDrawsAVariantBelowTheCount) {
    engine::Animator& animator = *engine::GameObject::Create("Pilot")->AddComponent<engine::Animator>();
    animator.SetController(engine::Resources::Load<engine::AnimatorController>("Flow/Sitting"));
    StepFrames(1);
    EXPECT_EQ(animator.GetInteger("Variant"), -1) << "untouched outside its state";
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        animator.Play(i % 2 == 0 ? "Sitting" : "Idle");
        StepFrames(1);
        seen.insert(animator.GetInteger("Variant"));
    }
    // The set also shows that -1 never returns after the first entry. With even draws, 30 entries
    // miss one of three values about once in 60,000 runs.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
