// The arenas' shields on the shipped segments: each segment's shield roof holds a chopper's
// block under it and lets shots through, the same while the segment fights as after it
// stopped (switching a shield does nothing; its collider does the work).
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/chopper/BasicBullet.h"
#include "game/stage/PhaseChip.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace engine;

// Runs once for each segment template named at the end of the file.
class ShieldTest : public testing_support::ShippedContentTest,
                   public ::testing::WithParamInterface<const char*> {};

TEST_P(ShieldTest, TheRoofHoldsABlockUnderItAndLetsAShotThroughWhileFightingAndAfter) {
    GameObject* segment =
        Instantiate(*Resources::Load<GameObject>(std::string("Stage/Segments/") + GetParam()), VECTOR3_ZERO,
                    QUATERNION_IDENTITY);
    auto* chip = segment->GetComponent<game::PhaseChip>();
    ASSERT_NE(chip, nullptr);
    // With no shields the loops below would check nothing and still pass.
    ASSERT_FALSE(chip->Shields().empty());
    chip->SetObjectsVisible(true);
    // Each shield check gets its own place along x, 6 units further on, and the count runs on from
    // the first pass into the second. Blocks and shots left from earlier checks stay out of the
    // way.
    float x = 3.0f;
    // The same shields are checked with the segment active and then stopped, and the expected
    // results do not differ.
    for (const bool fighting : {true, false}) {
        SCOPED_TRACE(fighting ? "fighting" : "stopped");
        chip->SetActivate(fighting);
        for (const auto& shield : chip->Shields()) {
            ASSERT_TRUE(shield);
            const auto* roof = shield->GetGameObject().GetComponent<BoxCollider>();
            ASSERT_NE(roof, nullptr);
            EXPECT_TRUE(shield->GetGameObject().ActiveInHierarchy());
            EXPECT_TRUE(roof->Enabled());
            // The roof's lower face is its centre less half its height, and the upper face is one
            // full height above that. Both come from world values, so the segment's own placement
            // and scale are included.
            const float underside = roof->WorldCenter().y - 0.5f * roof->WorldSize().y;
            const float top = underside + roof->WorldSize().y;
            ASSERT_GT(underside, 12.0f) << "above the fight's heights";

            GameObject* block = Instantiate(*Resources::Load<GameObject>("Chopper/BodyChip"),
                                            {x, underside - 3.0f, 0.0f}, QUATERNION_IDENTITY);
            auto* body = block->GetComponent<Rigidbody>();
            // The block has to be dynamic, because a kinematic one would not be stopped by the
            // roof. At 12 units per second it covers the 3 units to the roof in about a quarter of
            // a second, well within the one second stepped below.
            body->SetIsKinematic(false);
            body->SetVelocity({0.0f, 12.0f, 0.0f});
            GameObject* shot = Instantiate(*Resources::Load<GameObject>("Bullets/BasicBullet"),
                                           {x + 2.0f, underside - 3.0f, 0.0f}, QUATERNION_IDENTITY);
            auto* bullet = shot->GetComponent<game::BasicBullet>();
            // The owner is set before the shot is fired, so the bullet already flies as the
            // player's.
            bullet->SetOwner(game::ChopperOwner::Player);
            bullet->Fire(VECTOR3_UP, 12.0f, 4.0f);
            StepSeconds(1.0f);
            // The limit is on the block's centre, so a block that sank into the roof or came out
            // on top fails as well.
            EXPECT_LT(block->GetTransform().Position().y, underside - 0.45f) << "held under the roof";
            // At 12 units per second the shot climbs about 12 units from 3 below the roof, so it
            // should end clearly beyond the 2 units asked for above it.
            EXPECT_GT(shot->GetTransform().Position().y, top + 2.0f) << "the shot flew on through";
            x += 6.0f;
        }
    }
}

// Each name is joined to Stage/Segments/ to find the template.
INSTANTIATE_TEST_SUITE_P(Shipped, ShieldTest, ::testing::Values("Normal1", "Normal2", "Boss1"));

}  // namespace
