// The shipped pilots: killed, the ragdoll flops as one figure instead of flying apart.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/HingeJoint.h"
#include "game/chopper/RagdollActivator.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace engine;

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
        links.push_back({&limb, &parent, joint->Anchor(),
                         parent.InverseTransformPoint(limb.TransformPoint(joint->Anchor()))});
    }
    const auto limbs = pilot->GetComponentsInChildren<Rigidbody>();
    EXPECT_EQ(links.size(), limbs.size() - 1) << "every limb but the torso hangs on another";

    pilot->GetComponent<game::RagdollActivator>()->Activate({0.0f, 4.0f, 0.0f});
    float worst = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        for (const Link& link : links) {
            const Vector3 gap =
                link.limb->TransformPoint(link.pivot) - link.parent->TransformPoint(link.pivotOnParent);
            worst = std::max(worst, glm::length(gap));
        }
    }
    EXPECT_LT(worst, 0.05f) << "every limb stays on its joint";
    for (const Rigidbody* limb : limbs)
        EXPECT_FALSE(limb->IsKinematic()) << limb->GetGameObject().Name();
    EXPECT_LT(pilot->GetTransform().Find("Torso")->Position().y, 19.0f) << "it fell";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPilotTest, ::testing::Values("Pilot", "PilotRed"));

}  // namespace
