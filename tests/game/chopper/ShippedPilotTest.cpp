// The shipped pilots: killed, the ragdoll flops as one figure instead of flying apart; a
// chopper builds a pilot skin the first time it wears it, where the first one sits.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Animator.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/RagdollActivator.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace engine;

// Loads the shipped pilot and chopper prefabs and steps the engine to see how they behave as
// assembled. The ragdoll test runs once per prefab name listed in the instantiation below it: it
// notes each hinge pivot in the local space of both limbs it joins, lets the pilot fall, and
// measures how far the two notes drift apart in world space. The skin test takes no parameter, so
// it has a plain fixture; it switches skins and looks for the places that hold an Animator.
class ShippedPilotTest : public testing_support::ShippedContentTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedPilotTest, TheRagdollHoldsTogetherAsItFalls) {
    GameObject* pilot = Instantiate(*Resources::Load<GameObject>(std::string("Chopper/") + GetParam()),
                                    {0.0f, 20.0f, 0.0f}, QUATERNION_IDENTITY);
    StepFrames(2);  // seated, joints built
    // Each joint's pivot, as the limb and as the limb it hangs on carry it.
    struct Link {
        const Transform* limb;
        const Transform* parent;
        Vector3 pivot;          // in the limb's space
        Vector3 pivotOnParent;  // in the parent's space
    };
    std::vector<Link> links;
    for (const HingeJoint* joint : pilot->GetComponentsInChildren<HingeJoint>()) {
        const Transform& limb = joint->GetTransform();
        const Transform& parent = joint->ConnectedBody()->GetTransform();
        // One world point is stored in both local frames while the pilot is still seated, so any
        // later distance between the two is separation at the joint, however the limbs themselves
        // move.
        links.push_back({&limb, &parent, joint->Anchor(),
                         parent.InverseTransformPoint(limb.TransformPoint(joint->Anchor()))});
    }
    const auto limbs = pilot->GetComponentsInChildren<Rigidbody>();
    // Limbs joined as a tree have one joint fewer than bodies, so a limb without its hinge breaks
    // the equality.
    EXPECT_EQ(links.size(), limbs.size() - 1) << "every limb but the torso hangs on another";

    pilot->GetComponent<game::RagdollActivator>()->Activate({0.0f, 4.0f, 0.0f});
    float worst = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        for (const Link& link : links) {
            const Vector3 gap =
                link.limb->TransformPoint(link.pivot) - link.parent->TransformPoint(link.pivotOnParent);
            // The largest gap over all 120 frames is kept, so a joint that opens and closes again
            // still fails.
            worst = std::max(worst, glm::length(gap));
        }
    }
    EXPECT_LT(worst, 0.05f) << "every limb stays on its joint";
    for (const Rigidbody* limb : limbs)
        EXPECT_FALSE(limb->IsKinematic()) << limb->GetGameObject().Name();
    EXPECT_LT(pilot->GetTransform().Find("Torso")->Position().y, 19.0f) << "it fell";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPilotTest, ::testing::Values("Pilot", "PilotRed"));

class ShippedPilotSkinTest : public testing_support::ShippedContentTest {};

TEST_F(ShippedPilotSkinTest, AChopperBuildsAPilotSkinWhenItFirstWearsItWhereTheFirstSits) {
    GameObject* root = Instantiate(*Resources::Load<GameObject>("Choppers/Player1"));
    auto& chopper = *root->GetComponentInChildren<game::Chopper>();
    Transform& places = *chopper.Cockpit()->GetTransform().Find("CharSkins");
    const auto pilots = [&] {
        std::vector<int> built;
        for (int i = 0; i < places.ChildCount(); ++i) {
            // The true includes inactive objects; without it a pilot that is built but not worn
            // would go uncounted.
            if (places.GetChild(i)->GetGameObject().GetComponentInChildren<Animator>(true) != nullptr)
                built.push_back(i);
        }
        return built;
    };
    ASSERT_EQ(places.ChildCount(), 6);
    EXPECT_THAT(pilots(), testing::ElementsAre(0)) << "only the first comes with the chopper";
    const Vector3 seat = places.GetChild(0)->Find("Torso")->Position();

    // Going back to 3 after 0 would leave a second pilot under that place if the skin were built
    // again instead of reused.
    chopper.SetCharSkin(3);
    chopper.SetCharSkin(0);
    chopper.SetCharSkin(3);
    EXPECT_THAT(pilots(), testing::ElementsAre(0, 3));
    const Transform& worn = *places.GetChild(3);
    EXPECT_EQ(worn.ChildCount(), 1) << "built once";
    EXPECT_TRUE(worn.GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(places.GetChild(0)->GetGameObject().ActiveInHierarchy());
    // Under place 0 the torso is a direct child; under place 3 it is one level deeper, inside the
    // pilot that was built there.
    const Vector3 sits = worn.GetChild(0)->Find("Torso")->Position();
    EXPECT_LT(glm::length(sits - seat), 1e-4f) << "in the first one's seat";
    for (const Rigidbody* limb : worn.GetGameObject().GetComponentsInChildren<Rigidbody>())
        EXPECT_TRUE(limb->IsKinematic()) << "seated, as authored: " << limb->GetGameObject().Name();
    EXPECT_NE(worn.GetGameObject().GetComponentInChildren<game::RagdollActivator>(), nullptr);
}

}  // namespace
