// Rotate and RotationGround.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "game/core/Rotate.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing_support::EngineTest;

using SpinnerComponentsTest = EngineTest;

// Checks turning by elapsed time: 30 degrees times speed 2 gives 60 degrees per second, and 60
// frames make one second.
TEST_F(SpinnerComponentsTest, RotateTurnsAtItsRateTimesSpeed) {
    Rotate& rotate = *engine::GameObject::Create("Fan")->AddComponent<Rotate>();
    rotate.eulerAngles = {0, 0, 30};
    rotate.speed = 2.0f;
    StepFrames(60);
    EXPECT_NEAR(rotate.GetTransform().LocalEulerAngles().z, 60.0f, 0.5f);
}

TEST_F(SpinnerComponentsTest, RotationGroundTurnsItsTargetPast360) {
    engine::GameObject& ground =
        *engine::Instantiate(engine::Resources::Database().LoadTemplate("Flow/TurningGround"));
    engine::Transform& disc = *ground.GetTransform().Find("Disc");
    // The disc turns 90 degrees in 2.5 s, so a full turn takes 10 s. After 12.5 s it has turned
    // 450 degrees, which reads as 90 again.
    StepSeconds(2.5f);
    EXPECT_NEAR(disc.LocalEulerAngles().y, 90.0f, 0.5f);
    StepSeconds(10.0f);
    EXPECT_NEAR(disc.LocalEulerAngles().y, 90.0f, 0.5f) << "restarted after the full turn";
    // Two more frames give a spin that outlived its disc the chance to log an error.
    engine::Destroy(&disc.GetGameObject());
    StepFrames(2);
    EXPECT_EQ(ErrorCount(), 0) << "the spin dies with its target";
}

}  // namespace
