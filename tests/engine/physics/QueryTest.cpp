// Overlap and ray queries by layer mask.
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace {

using namespace engine;
using namespace physics_test;

using QueryTest = PhysicsTest;

// Keeps the order of the query's result, so the tests can check that as well.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders)
        names.push_back(c->GetGameObject().Name());
    return names;
}

// The spheres sit on a circle of radius 0.8 and the query reaches 0.5 + 0.5 = 1.0, so distance
// admits all seven and the mask decides. No step is run, so overlapping neighbours do not push
// each other away.
TEST_F(QueryTest, OverlapSphereFindsOnlyTheMaskedLayersTriggersIncluded) {
    // One collider per layer 12..18 around the origin, all within reach.
    for (int layer = 12; layer <= 18; ++layer) {
        const float angle = static_cast<float>(layer) * 0.9f;
        MakeSphere({.name = std::string("L").append(std::to_string(layer)),
                    .position = {std::cos(angle) * 0.8f, std::sin(angle) * 0.8f, 0},
                    .layer = layer,
                    .body = layer == 14 ? BodyKind::Kinematic : BodyKind::None,
                    .trigger = layer == 17});
    }
    // Its layer is in the mask used below, so distance alone keeps it out.
    MakeSphere({.name = "Far", .position = {5, 0, 0}, .layer = 13});
    // 0x26000 is 0x2000 + 0x4000 + 0x20000, which are bits 13, 14 and 17. That takes in a static
    // collider, a kinematic one and a trigger.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f, 0x26000)),
                testing::ElementsAre("L13", "L14", "L17"));
    // Without a mask the seven layers all count, and Far is still out of reach.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 7u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f, 0).empty());
}

// B is at exactly 0.5 + 0.5 = 1.0 and counts as touching, while C at 1.01 does not. A is found
// too, since a query at its own centre does not leave it out.
TEST_F(QueryTest, OverlapFindsNeighboursThatJustTouch) {
    GameObject* a = MakeSphere({.name = "A", .body = BodyKind::Kinematic});
    MakeSphere({.name = "B", .position = {1, 0, 0}, .body = BodyKind::Kinematic});
    MakeSphere({.name = "C", .position = {0, 1.01f, 0}, .body = BodyKind::Kinematic});
    EXPECT_THAT(Names(Physics::OverlapSphere(a->GetTransform().Position(), 0.5f)),
                testing::ElementsAre("A", "B"));
}

// 32768 is bit 15, the layer of both waters. Chip stands in front on layer 13 and must be passed
// over.
TEST_F(QueryTest, RaycastHitsTheFirstColliderOnTheMaskedLayerOnly) {
    MakeSphere({.name = "Chip", .position = {0, 0, 3}, .layer = 13, .body = BodyKind::None});
    MakeSphere(
        {.name = "Water", .position = {0, 0, 6}, .layer = 15, .body = BodyKind::None, .trigger = true});
    MakeSphere(
        {.name = "FarWater", .position = {0, 0, 9}, .layer = 15, .body = BodyKind::None, .trigger = true});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 14.0f, 32768, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Water");
    // The near side of Water is at 6 - 0.5 = 5.5, and the normal there points back at the origin
    // of the ray.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The direction has length 2 here, so callers need not normalise it to get a hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 14.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Chip");
    // The ray ends at 5.0, short of the water's surface at 5.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.0f, 32768));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 14.0f, ALL_LAYERS));
}

// No step runs between the move and the queries, so they must take up pending changes themselves.
// The old place has to be empty as well as the new one filled.
TEST_F(QueryTest, QueriesSeeObjectsCreatedAndMovedThisFrame) {
    GameObject* ball = MakeSphere({.name = "Ball", .body = BodyKind::Kinematic});
    ball->GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f).empty());
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.5f).size(), 1u);
}

}  // namespace
