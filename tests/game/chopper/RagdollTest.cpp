// The pilot's ragdoll and the vanish fade.
#include <gmock/gmock.h>

#include "ChopperFixture.h"
#include "FieldSetter.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/chopper/ObjectVanish.h"
#include "game/chopper/RagdollActivator.h"

namespace {

using namespace engine;
using chopper_test::ChopperTest;
using chopper_test::SetField;

class RagdollTest : public ChopperTest {
protected:
    // With the default tag and layer, a limb falls under neither exclusion used in these tests.
    // Each limb starts kinematic, so a cleared flag later shows that the ragdoll released it.
    GameObject* Limb(GameObject& parent, const char* name, const char* tag = "Untagged", int layer = 0) {
        GameObject* limb = GameObject::Create(name);
        limb->GetTransform().SetParent(&parent.GetTransform(), false);
        limb->SetTag(tag);
        limb->SetLayer(layer);
        auto* rb = limb->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        return limb;
    }
};

TEST_F(RagdollTest, ExcludedTagsAndLayersStayKinematicWhileTheRestFlyOff) {
    GameObject* pilot = GameObject::Create("Pilot");
    pilot->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    // Inactive while the limbs and exclusion fields are set up, so the activator has them all when
    // the pilot is switched on.
    pilot->SetActive(false);
    auto* animator = pilot->AddComponent<Animator>();
    GameObject* arm = Limb(*pilot, "Arm");
    // The seat is excluded by its tag alone and the strap by its layer alone, so each rule is
    // tested by itself.
    GameObject* seat = Limb(*pilot, "Seat", "EditorOnly");
    GameObject* strap = Limb(*pilot, "Strap", "Untagged", 21);
    auto* ragdoll = pilot->AddComponent<game::RagdollActivator>();
    SetField(*ragdoll, "_excludeTags", std::vector<std::string>{"EditorOnly"});
    // A bit mask, not a layer number: bit 21 stands for the strap's layer 21.
    SetField(*ragdoll, "_excludeLayer", int32_t{1 << 21});
    pilot->SetActive(true);

    ragdoll->Activate({0.0f, 4.0f, 0.0f});
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(arm->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(seat->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(strap->GetComponent<Rigidbody>()->IsKinematic());
    StepFrames(1);
    const Vector3 velocity = arm->GetComponent<Rigidbody>()->Velocity();
    // The launch need not equal the 4.0 asked for: anything from 2.5 to 5.0 upwards passes, with
    // up to 1.0 of sideways drift.
    EXPECT_GE(velocity.y, 2.5f);
    EXPECT_LE(velocity.y, 5.0f);
    EXPECT_LE(std::abs(velocity.x), 1.0f);

    ragdoll->Inactivate();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(arm->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(ragdoll->IsTargetRb(nullptr));
}

TEST_F(RagdollTest, WithoutTargetBodiesActivationOnlyStopsTheAnimator) {
    GameObject* pilot = GameObject::Create("Pilot");
    auto* animator = pilot->AddComponent<Animator>();
    auto* ragdoll = pilot->AddComponent<game::RagdollActivator>();
    ragdoll->Activate({0.0f, 4.0f, 0.0f});
    EXPECT_FALSE(animator->Enabled());
    EXPECT_TRUE(ragdoll->RagdollRigidbodies().empty());
}

TEST_F(RagdollTest, VanishFadesEveryMaterialAndDestroysOnce) {
    GameObject* object = GameObject::Create("Wreck");
    for (int i = 0; i < 3; ++i) {
        GameObject* part = GameObject::Create("Part");
        part->GetTransform().SetParent(&object->GetTransform(), false);
        part->AddComponent<MeshRenderer>()->SetSharedMaterial(_playerMaterial);
    }
    // A handle tests false once its object is destroyed, where a raw pointer would dangle.
    const Handle<GameObject> wreck(object);
    object->AddComponent<game::ObjectVanish>()->Vanish(1.0f, 0.0f, true);
    // Halfway through the one-second fade, alpha should be near 0.5.
    StepSeconds(0.5f);
    for (MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>()) {
        EXPECT_NEAR(renderer->Material()->MainColor().a, 0.5f, 0.1f);
        EXPECT_EQ(renderer->Material()->GetTag("RenderType"), "Transparent");
    }
    // All three parts share this material, and its alpha is still 1, so the fade must act on the
    // renderers' own copies.
    EXPECT_EQ(_playerMaterial->MainColor().a, 1.0f);
    // 0.5 + 0.6 = 1.1 seconds, just past the end of the fade.
    StepSeconds(0.6f);
    EXPECT_FALSE(wreck);
}

TEST_F(RagdollTest, VanishWithoutDestroyLeavesTheTransparentObject) {
    GameObject* object = GameObject::Create("Ghost");
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(_playerMaterial);
    object->AddComponent<game::ObjectVanish>()->Vanish(0.5f, 0.2f, false);
    // Longer than the two values given to Vanish put together, 0.5 + 0.2 = 0.7, so the fade is
    // over when alpha is read.
    StepSeconds(1.0f);
    ASSERT_NE(object->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_NEAR(object->GetComponent<MeshRenderer>()->Material()->MainColor().a, 0.0f, 1e-4f);
}

}  // namespace
