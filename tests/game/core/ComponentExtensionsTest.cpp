// Delayed calls owned by a component.
#include <gmock/gmock.h>

#include "game/core/ComponentExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing_support::EngineTest;

// Checks when delayed callbacks run and when they are dropped, using an empty component as their
// owner. Callbacks add different amounts to _calls, 1 or 10, so one number tells which of them
// have run: 11 means both, once each. Time moves only through the step calls, which makes the
// moments before and after a delay exact.
class Owner final : public engine::Component {
public:
    CHOPPER_COMPONENT(Owner)
};

class ComponentExtensionsTest : public EngineTest {
protected:
    Owner& MakeOwner() { return *engine::GameObject::Create("Owner")->AddComponent<Owner>(); }
    int _calls = 0;
};

TEST_F(ComponentExtensionsTest, ZeroDelayAndNextFrameRunOnTheNextFrameOnly) {
    Owner& owner = MakeOwner();
    ComponentExtensions::ExecWithDelay(owner, 0.0f, [this] { ++_calls; });
    ComponentExtensions::ExecNextFrame(owner, [this] { _calls += 10; });
    EXPECT_EQ(_calls, 0) << "never inside the call";
    StepFrames(1);
    EXPECT_EQ(_calls, 11);
    StepFrames(3);
    EXPECT_EQ(_calls, 11) << "each runs once";
}

TEST_F(ComponentExtensionsTest, DelayRunsInScaledTime) {
    Owner& owner = MakeOwner();
    ComponentExtensions::ExecWithDelay(owner, 0.5f, [this] { ++_calls; });
    ComponentExtensions::ExecWithDelay(owner, 0.25f, [this] { _calls += 10; });
    engine::Time::SetTimeScale(0.5f);
    // At half speed 0.9 s count as 0.45 s, past the 0.25 s delay but short of 0.5 s; the further
    // 0.2 s bring it to 0.55 s.
    StepSeconds(0.9f);
    EXPECT_EQ(_calls, 10);
    StepSeconds(0.2f);
    EXPECT_EQ(_calls, 11);
}

TEST_F(ComponentExtensionsTest, CallsAreDroppedWhenTheOwnerGoesAway) {
    Owner& destroyed = MakeOwner();
    Owner& deactivated = MakeOwner();
    Owner& inactive = MakeOwner();
    inactive.GetGameObject().SetActive(false);
    ComponentExtensions::ExecWithDelay(destroyed, 0.1f, [this] { ++_calls; });
    ComponentExtensions::ExecWithDelay(deactivated, 0.1f, [this] { ++_calls; });
    ComponentExtensions::ExecNextFrame(inactive, [this] { ++_calls; });
    engine::Destroy(&destroyed.GetGameObject());
    deactivated.GetGameObject().SetActive(false);
    StepSeconds(0.2f);
    // Bringing both objects back shows that their calls were dropped and not merely paused, as a
    // paused call would run during the second wait.
    deactivated.GetGameObject().SetActive(true);
    inactive.GetGameObject().SetActive(true);
    StepSeconds(0.2f);
    EXPECT_EQ(_calls, 0);
}

}  // namespace
