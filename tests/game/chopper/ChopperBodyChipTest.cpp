// Damage, tint and destruction of body chips, and the joints a chopper's activation makes.
#include <gmock/gmock.h>

#include "ChopperFixture.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Haptics.h"

namespace {

using namespace engine;
using chopper_test::ChopperTest;
using game::AttackerType;
using game::ChopperBodyChip;
using game::ChopperOwner;

// Damages single chips and reads back health, effects, haptics and tint, then assembles a small
// chopper and follows its joints through activation, damage and deactivation. Lone chips hang on
// carriers of their own, so nothing but the damage acts on them. The assembled chopper is a
// cockpit with chips a and b in a row, where a is the link between the other two. Its joint lists
// hold handles that can outlive their joints, so the helpers test each handle before using it.
int CountPlayed(HapticKind kind) {
    int count = 0;
    for (HapticKind played : Haptics::Played())
        count += played == kind ? 1 : 0;
    return count;
}

// A handle reads false once its joint is destroyed, so this can be smaller than the size of the
// list.
int LiveJoints(const game::JointList& joints) {
    int live = 0;
    for (const auto& joint : joints)
        live += joint ? 1 : 0;
    return live;
}

// The effect must be a direct child of the chip under this exact name; a missing one crashes on
// the unchecked dereference.
ParticleSystem* Effect(ChopperBodyChip& chip, const char* name) {
    return chip.GetTransform().Find(name)->GetGameObject().GetComponent<ParticleSystem>();
}

class BodyChipTest : public ChopperTest {
protected:
    // A lone chip on the default skin of the given side.
    ChopperBodyChip* MakeSkinnedChip(ChopperOwner owner) {
        GameObject* carrier = MakeCarrier({0.0f, 5.0f, 0.0f});
        ChopperBodyChip* chip = MakeChip(carrier->GetTransform(), VECTOR3_ZERO);
        chip->SetOwner(owner);
        // The owner is set first because skin 0 shows the model of the chip's side.
        chip->SetSkin(0);
        return chip;
    }
};

TEST_F(BodyChipTest, DamageOfZeroStillPlaysTheHitAndRetints) {
    ChopperBodyChip* chip = MakeSkinnedChip(ChopperOwner::Player);
    ASSERT_NE(chip->BodyMesh(), nullptr);
    chip->ApplyDamage(0.0f);

    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth());
    EXPECT_TRUE(Effect(*chip, "HitEffect")->IsPlaying());
    EXPECT_EQ(CountPlayed(HapticKind::Light), 1);
    const Material* material = chip->BodyMesh()->Material();
    EXPECT_NE(material, _playerMaterial) << "tinting must use the block's own material";
    EXPECT_NEAR(material->MainColor().b, chopper_test::PLAYER_BLUE.b, 1e-5f);
    // The second colour lies 0.4 below the main colour in a channel. The destroyed chip further
    // down shows the same step, with 0.8 and 0.4.
    EXPECT_NEAR(material->GetColor("_SColor").r, chopper_test::PLAYER_BLUE.r - 0.4f, 1e-5f);
    EXPECT_EQ(_playerMaterial->MainColor(), chopper_test::PLAYER_BLUE) << "the shared material is untouched";
}

TEST_F(BodyChipTest, PartialDamageBlendsTowardsGreyAndOverkillDestroysOnce) {
    ChopperBodyChip* chip = MakeSkinnedChip(ChopperOwner::Enemy);
    chip->ApplyDamage(FullHealth() / 2.0f);
    const Color half = chip->BodyMesh()->Material()->MainColor();
    // Each channel is 0.8 minus the health fraction times (0.8 minus the side's own value). Full
    // health gives the side's colour and none gives grey 0.8; at half health a channel of 1.0
    // would read 0.8 - 0.5 * (-0.2) = 0.9.
    EXPECT_NEAR(half.r, 0.8f - 0.5f * (0.8f - chopper_test::ENEMY_RED.r), 1e-5f);
    EXPECT_NEAR(half.g, 0.8f - 0.5f * (0.8f - chopper_test::ENEMY_RED.g), 1e-5f);

    // Half the health is left and ten times the full amount is taken, so the result shows that
    // health stops at exactly zero instead of going negative.
    chip->ApplyDamage(FullHealth() * 10.0f);
    EXPECT_EQ(chip->CurrentHealth(), 0.0f);
    EXPECT_FALSE(chip->GetCollider()->Enabled());
    EXPECT_TRUE(Effect(*chip, "DestroyEffect")->IsPlaying());
    // The first hit left the chip alive, so the single medium haptic belongs to the destruction.
    EXPECT_EQ(CountPlayed(HapticKind::Medium), 1);
    EXPECT_TRUE(chip->Rb()->UseGravity());
    const Material* material = chip->BodyMesh()->Material();
    EXPECT_NEAR(material->MainColor().g, 0.8f, 1e-5f);
    EXPECT_NEAR(material->GetColor("_SColor").g, 0.4f, 1e-5f);
}

TEST_F(BodyChipTest, AnInvincibleChipIgnoresDamageCompletely) {
    ChopperBodyChip* chip = MakeSkinnedChip(ChopperOwner::Player);
    chip->SetInvincible(true);
    chip->ApplyDamage(FullHealth());
    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth());
    EXPECT_FALSE(Effect(*chip, "HitEffect")->IsPlaying());
    EXPECT_TRUE(Haptics::Played().empty());
    // The second colour appears on a material only through tinting, so its absence shows that the
    // ignored hit did not reach the tint either.
    EXPECT_FALSE(chip->BodyMesh()->Material()->HasColor("_SColor"));
}

// Only skin 0 has models that follow the side's colour. With skin 1 there is no body mesh to tint,
// yet health and the hit effect must work as usual.
TEST_F(BodyChipTest, AnotherSkinChangesHealthButNoColour) {
    GameObject* carrier = MakeCarrier({0.0f, 5.0f, 0.0f});
    ChopperBodyChip* chip = MakeChip(carrier->GetTransform(), VECTOR3_ZERO);
    chip->SetSkin(1);
    const Transform* skins = chip->GetTransform().Find("Skins");
    EXPECT_FALSE(skins->GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(skins->GetChild(1)->GetGameObject().ActiveSelf());

    chip->ApplyDamage(1.0f);
    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth() - 1.0f);
    EXPECT_TRUE(Effect(*chip, "HitEffect")->IsPlaying());
    EXPECT_EQ(chip->BodyMesh(), nullptr);
    // Both side models of the hidden default skin are checked, so a tint applied to the wrong skin
    // would not go unnoticed.
    for (int model = 0; model < 2; ++model) {
        const MeshRenderer* renderer =
            skins->GetChild(0)->GetChild(model)->GetGameObject().GetComponent<MeshRenderer>();
        EXPECT_FALSE(renderer->SharedMaterial()->HasColor("_SColor"));
    }
}

TEST_F(BodyChipTest, SkinZeroShowsTheModelOfTheChipsSide) {
    ChopperBodyChip* enemy = MakeSkinnedChip(ChopperOwner::Enemy);
    const Transform* defaultSkin = enemy->GetTransform().Find("Skins/Default");
    // Child 0 of the default skin is the player's model and child 1 the enemy's.
    EXPECT_FALSE(defaultSkin->GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(defaultSkin->GetChild(1)->GetGameObject().ActiveSelf());
    EXPECT_EQ(enemy->BodyMesh(), defaultSkin->GetChild(1)->GetGameObject().GetComponent<MeshRenderer>());
}

TEST_F(BodyChipTest, DamageAreasHurtTheOtherSideAndNeutralHurtsBoth) {
    struct Case {
        ChopperOwner owner;
        AttackerType attacker;
        bool hurts;
    };
    const Case cases[] = {
        {ChopperOwner::Player, AttackerType::Enemy, true},
        {ChopperOwner::Player, AttackerType::Neutral, true},
        {ChopperOwner::Player, AttackerType::Player, false},
        {ChopperOwner::Enemy, AttackerType::Player, true},
        {ChopperOwner::Enemy, AttackerType::Neutral, true},
        {ChopperOwner::Enemy, AttackerType::Enemy, false},
    };
    float x = 0.0f;
    std::vector<std::pair<ChopperBodyChip*, bool>> chips;
    for (const Case& c : cases) {
        ChopperBodyChip* chip = MakeSkinnedChip(c.owner);
        // The helper puts each chip at the same spot, so the whole carrier is moved before any
        // frame runs. Spaced 10 apart, each chip touches only the damage area of its own case.
        chip->GetGameObject().GetTransform().Root().SetPosition({x, 5.0f, 0.0f});
        MakeDamageArea({x, 5.0f, 0.0f}, c.attacker, 1.0f);
        chips.emplace_back(chip, c.hurts);
        x += 10.0f;
    }
    // All six cases run in one simulation, and a single touch may take 1 health however many
    // frames the overlap lasts.
    StepFrames(5);
    for (size_t i = 0; i < chips.size(); ++i) {
        const float expected = chips[i].second ? FullHealth() - 1.0f : FullHealth();
        EXPECT_FLOAT_EQ(chips[i].first->CurrentHealth(), expected) << "case " << i;
    }
}

class AssemblyTest : public ChopperTest {
protected:
    // Cockpit at the origin, chip A beside it and chip B beside A.
    void SetUp() override {
        // The base set-up comes first, because the helpers below need its scene.
        ChopperTest::SetUp();
        carrier = MakeCarrier({0.0f, 6.0f, 0.0f});
        // Chip a is 1.05 from the cockpit and b 0.95 from a, near enough to be joined, while b is
        // 2.0 from the cockpit and is not. BodyChips keeps the order of this list.
        chopper = MakeChopper(*carrier, {{1.05f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
        a = chopper->BodyChips().at(0).Get();
        b = chopper->BodyChips().at(1).Get();
        chopper->SetOwner(ChopperOwner::Player);
    }

    // Dead handles are skipped, since the list can still hold joints that were destroyed. Null
    // means that no live joint leads to the target.
    static const HingeJoint* JointTo(const ChopperBodyChip& chip, const Rigidbody* target) {
        for (const auto& joint : chip.ConnectedJoints()) {
            if (joint && joint->ConnectedBody() == target) return joint.Get();
        }
        return nullptr;
    }

    GameObject* carrier = nullptr;
    game::Chopper* chopper = nullptr;
    ChopperBodyChip* a = nullptr;
    ChopperBodyChip* b = nullptr;
};

TEST_F(AssemblyTest, ActivationHingesNeighboursTwiceAndHangsTheCockpitOnASpring) {
    StepFrames(1);
    chopper->ActivateBodies();
    const Rigidbody* cockpitRb = chopper->Cockpit()->Rb();

    // The pair a and b is joined by two hinges, one listed on each side, so a change to either
    // list must keep the other in mind.
    ASSERT_NE(JointTo(*a, b->Rb()), nullptr);
    ASSERT_NE(JointTo(*b, a->Rb()), nullptr);
    const HingeJoint* toCockpit = JointTo(*a, cockpitRb);
    ASSERT_NE(toCockpit, nullptr);
    EXPECT_EQ(JointTo(*b, cockpitRb), nullptr) << "b is out of the cockpit's reach";
    // One joint to b and one to the cockpit; b has only the one to a.
    EXPECT_EQ(a->ConnectedJoints().size(), 2u);
    EXPECT_EQ(b->ConnectedJoints().size(), 1u);

    EXPECT_EQ(toCockpit->Axis(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(toCockpit->UseSpring());
    // The spring is switched on with a strength of zero, so it does not pull the hinge back to any
    // angle.
    EXPECT_EQ(toCockpit->Spring().spring, 0.0f);
    EXPECT_TRUE(toCockpit->UseLimits());
    EXPECT_EQ(toCockpit->Limits().min, -90.0f);
    EXPECT_EQ(toCockpit->Limits().max, 90.0f);
    EXPECT_FLOAT_EQ(toCockpit->Limits().bounciness, 0.1f);
    EXPECT_FALSE(toCockpit->EnableCollision());

    // The cockpit hangs from the carrier's body by this spring, which is how the whole chopper
    // follows its combatant.
    const auto* spring = chopper->Cockpit()->GetGameObject().GetComponent<SpringJoint>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->ConnectedBody(), carrier->GetComponent<Rigidbody>());
    EXPECT_EQ(spring->Spring(), 1000.0f);
    EXPECT_FALSE(spring->EnableCollision());
    EXPECT_FALSE(a->Rb()->IsKinematic());
    EXPECT_FALSE(chopper->Cockpit()->Rb()->IsKinematic());
}

TEST_F(AssemblyTest, DestroyingAChipDropsItsNeighboursJointButLeavesTheCockpitAlone) {
    StepFrames(1);
    chopper->ActivateBodies();
    StepFrames(1);
    const Rigidbody* cockpitRb = chopper->Cockpit()->Rb();
    // Noted before the destruction, so the later check tests for a change and not for a particular
    // setting.
    const bool cockpitGravity = cockpitRb->UseGravity();

    a->DestroyChip();
    // No frame has run since DestroyChip, so b's list must be cleared within the call itself and
    // not later when the joint dies.
    EXPECT_EQ(JointTo(*b, a->Rb()), nullptr) << "b's joint to a leaves b's list";
    EXPECT_TRUE(b->ConnectedJoints().empty());
    EXPECT_TRUE(b->Rb()->UseGravity());
    EXPECT_EQ(cockpitRb->UseGravity(), cockpitGravity);
    EXPECT_EQ(a->GetTransform().Parent(), nullptr) << "a falls free at the top of the scene";
    // Destruction takes effect at the end of a frame, so a's own joints count as gone only after
    // this step. They are counted by live handle, since a's list may still hold the dead ones.
    StepFrames(1);
    EXPECT_EQ(LiveJoints(a->ConnectedJoints()), 0);
    EXPECT_NE(chopper->Cockpit()->GetGameObject().GetComponent<SpringJoint>(), nullptr);
    EXPECT_EQ(chopper->BodyChips().size(), 2u) << "destroyed chips stay listed";
}

TEST_F(AssemblyTest, ASecondActivationAppendsBehindTheDestroyedJoints) {
    StepFrames(1);
    chopper->ActivateBodies();
    StepFrames(1);
    chopper->InactivateBodies();
    EXPECT_TRUE(a->IsInvincible());
    EXPECT_TRUE(a->Rb()->IsKinematic());
    // Without this frame the old joints would still be alive, and both the missing spring and the
    // dead handles below would fail.
    StepFrames(1);
    EXPECT_EQ(chopper->Cockpit()->GetGameObject().GetComponent<SpringJoint>(), nullptr);
    chopper->ActivateBodies();

    // Two joints from the first activation and two from the second. The list is not cleared in
    // between, so the dead handles keep indices 0 and 1, and whoever walks the list must test each
    // one.
    ASSERT_EQ(a->ConnectedJoints().size(), 4u);
    EXPECT_FALSE(a->ConnectedJoints()[0]);
    EXPECT_FALSE(a->ConnectedJoints()[1]);
    EXPECT_TRUE(a->ConnectedJoints()[2]);
    EXPECT_TRUE(a->ConnectedJoints()[3]);
    EXPECT_FALSE(a->IsInvincible());
}

TEST_F(AssemblyTest, SkinIndicesOutsideTheChildrenHideEverySkin) {
    chopper->SetCharSkin(1);
    const Transform* charSkins = chopper->Cockpit()->GetTransform().Find("CharSkins");
    EXPECT_FALSE(charSkins->GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(charSkins->GetChild(1)->GetGameObject().ActiveSelf());
    // There are three skins, so 5 is past the end. The index is not clamped to the last skin; each
    // of them is switched off.
    chopper->SetCharSkin(5);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(charSkins->GetChild(i)->GetGameObject().ActiveSelf());
}

TEST_F(AssemblyTest, SetOwnerTagsTheChipsAndTheCockpit) {
    // SetUp already made this the player's chopper, so going to the enemy and back shows that the
    // tag is replaced each time.
    chopper->SetOwner(ChopperOwner::Enemy);
    EXPECT_EQ(a->GetGameObject().Tag(), "EnemyBody");
    EXPECT_EQ(b->Owner(), ChopperOwner::Enemy);
    EXPECT_EQ(chopper->Cockpit()->Owner(), ChopperOwner::Enemy);
    chopper->SetOwner(ChopperOwner::Player);
    EXPECT_EQ(a->GetGameObject().Tag(), "PlayerBody");
}

}  // namespace
