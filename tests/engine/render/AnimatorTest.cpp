// The animator model: parameters, states, transitions, poses and state behaviours.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::EngineTest;

// Shared by every recorder, as the tests hold no pointer to the behaviours a controller brings
// with it. SetUp clears it, or entries would carry over from one test to the next.
std::vector<std::string> g_entries;

class EntryRecorder final : public StateMachineBehaviour {
public:
    CHOPPER_RECORD(EntryRecorder)
    void VisitFields(FieldVisitor& v) override { Field(v, "_label", _label); }
    // The label comes from the record's content, so an entry shows which behaviour ran, in which
    // state and on which object.
    void OnStateEnter(Animator& animator, const AnimatorState& state) override {
        g_entries.push_back(_label + ":" + state._name + ":" + animator.GetGameObject().Name());
    }
    void OnStateExit(Animator&, const AnimatorState& state) override {
        g_entries.push_back("exit:" + state._name);
    }
    std::string _label;
};

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The behaviour type has to be known before the controller that uses it is loaded below.
        TypeRegistry::Instance().RegisterRecord<EntryRecorder>();
        g_entries.clear();
        GameObject* pilot = GameObject::Create("Pilot");
        GameObject::Create("Arm")->GetTransform().SetParent(&pilot->GetTransform(), false);
        _animator = pilot->AddComponent<Animator>();
        _animator->SetController(Resources::Load<AnimatorController>("Flow/Pilot"));
    }
    // Degrees about z. The child named Arm must exist, since the result of Find is used unchecked.
    float ArmAngle() const { return _animator->GetTransform().Find("Arm")->LocalEulerAngles().z; }

    Animator* _animator = nullptr;
};

// Setting the controller makes the parameters readable at once, but no state is current until an
// update runs. The pose is applied in that same first update.
TEST_F(AnimatorTest, TheDefaultStateIsEnteredOnTheFirstUpdateWithItsPose) {
    EXPECT_EQ(_animator->CurrentStateName(), "");
    EXPECT_EQ(_animator->GetInteger("Variant"), 1) << "parameters start at their defaults";
    EXPECT_TRUE(_animator->GetBool("Seated"));
    StepFrames(1);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_NEAR(ArmAngle(), 10.0f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerTakesTheAnyStateTransitionOnceAndCallsTheBehaviours) {
    StepFrames(1);
    // A trigger reads as a bool and is cleared by the transition that uses it, which the check
    // after the step shows.
    _animator->SetTrigger("Victory");
    StepFrames(1);
    EXPECT_TRUE(_animator->IsInState("SittingVictory"));
    EXPECT_NEAR(ArmAngle(), 120.0f, 1e-3f);
    EXPECT_EQ(_animator->GetTransform().LocalPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(_animator->GetBool("Victory")) << "the trigger is spent";
    // Further updates in the state must not enter it again, so the list still has one entry.
    StepFrames(3);
    EXPECT_THAT(g_entries, ElementsAre("victory:SittingVictory:Pilot"))
        << "no re-entry into the current state";

    // A changed parameter moves the animator out of the state. The exit is recorded after the
    // enter that is already there.
    _animator->SetInteger("Variant", 2);
    StepFrames(1);
    EXPECT_TRUE(_animator->IsInState("VariantTwo"));
    EXPECT_THAT(g_entries, ElementsAre("victory:SittingVictory:Pilot", "exit:SittingVictory"));
}

// Seated defaults to true, so Speed alone does not start the run. The transition is taken in the
// first update after both values fit.
TEST_F(AnimatorTest, EveryConditionMustHoldAndPlaySwitchesOnTheNextUpdate) {
    StepFrames(1);
    _animator->SetFloat("Speed", 1.0f);
    StepFrames(1);
    EXPECT_TRUE(_animator->IsInState("Idle")) << "still seated";
    _animator->SetBool("Seated", false);
    StepFrames(1);
    EXPECT_TRUE(_animator->IsInState("Running"));
    // Play only puts in a request: the state is unchanged until the next update, even for code
    // that reads it straight after.
    _animator->Play("VariantTwo");
    EXPECT_TRUE(_animator->IsInState("Running"));
    StepFrames(1);
    EXPECT_TRUE(_animator->IsInState("VariantTwo"));
}

// A wrong name is logged as a warning and not as an error. The read gives zero and the program
// carries on.
TEST_F(AnimatorTest, UnknownNamesWarnAndReadZero) {
    EXPECT_EQ(_animator->GetInteger("Nope"), 0);
    _animator->Play("Nowhere");
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("no parameter 'Nope'")));
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("no state 'Nowhere'")));
}

// A file with bad content throws and names the field at fault, whereas a file that does not exist
// gives a null pointer. Callers have to handle the two differently.
TEST_F(AnimatorTest, ABrokenControllerNamesItsFileAndField) {
    try {
        Resources::Load<AnimatorController>("Flow/BadTarget");
        FAIL() << "expected a content error";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("BadTarget.json"));
        EXPECT_THAT(error.what(), HasSubstr("_transitions[0]._to: no state 'Nowhere'"));
    }
    EXPECT_EQ(Resources::Load<AnimatorController>("Flow/Missing"), nullptr);
}

}  // namespace
