// The physics record: gravity, solver effort and the layer matrix from content.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSetting.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;
using namespace physics_test;
using SettingTest = PhysicsTest;

TEST_F(SettingTest, RecordSetsGravityIterationsAndIgnoredLayerPairs) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 16));  // everything collides by default
    // A cast to a reference throws when the record has another type, so the test stops here and
    // does not go on with a null.
    auto& setting = dynamic_cast<PhysicsSetting&>(Resources::Database().LoadRecord("TestPhysicsSetting"));
    PhysicsWorld::Instance().ApplySetting(setting);
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -5, 0));
    EXPECT_EQ(PhysicsWorld::Instance().SolverIterations(), 12);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 16));
    // A pair ignored one way round is ignored the other way too.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(16, 13));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 4));
    // Ignoring 13 with 16 leaves 13 colliding with itself.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 13));

    // MakeSphere leaves gravity off unless asked. Fifty steps of 0.02 s make one second, so a
    // gravity of -5 gives a speed of about -5.
    GameObject* ball = MakeSphere({.gravity = true});
    Step(50);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->Velocity().y, -5.0f, 0.05f);
}

TEST_F(SettingTest, LayerOutsideTheRangeNamesFileRowAndField) {
    // Caught by hand because the message has to be examined; FAIL covers the case where nothing is
    // thrown.
    try {
        Resources::Database().LoadRecord("BrokenPhysicsSetting");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("BrokenPhysicsSetting.json: _ignoredLayerPairs[0]._layerB: "
                                       "layer 32 is outside 0..31"));
    }
}

}  // namespace
