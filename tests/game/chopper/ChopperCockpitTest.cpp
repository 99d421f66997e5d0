// The cockpit's hit: one death per cockpit, the enemy's tag, slow motion and the propeller.
#include <gmock/gmock.h>

#include "ChopperFixture.h"
#include "FieldSetter.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Haptics.h"
#include "game/characters/EnemyCore.h"
#include "game/chopper/RagdollActivator.h"
#include "game/core/InGameEvents.h"

namespace {

using namespace engine;
using chopper_test::ChopperTest;
using game::AttackerType;
using game::ChopperOwner;
using game::GameEventType;
using game::InGameEvents;

// Notes the enemy carrier's tag at the moment EnemyDeath arrives.
class DeathWitness final : public Component, public game::IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(DeathWitness)
    void Awake() override { InGameEvents::Subscribe(this); }
    // Unsubscribing here keeps the event system from calling a component that no longer exists.
    void OnDestroy() override { InGameEvents::Dispose(this); }
    void OnTriggerEvent(GameEventType eventType) override {
        // The tag is copied while the event is being delivered. Read after the frame, it could not
        // tell whether the tag changed before or after the event. The handle is tested first, as
        // it may be unset or its object gone.
        if (eventType == GameEventType::EnemyDeath && watched) tagAtDeath = watched->Tag();
    }
    Handle<GameObject> watched;
    std::string tagAtDeath;
};

// Cockpits here die by touching a damage area, so a test places an area over one, steps a few
// frames and counts the events raised. Those counts are kept per event type and not per cockpit,
// so tests with several cockpits can compare only totals and must ask each cockpit for its own
// state.
class CockpitTest : public ChopperTest {
protected:
    game::ChopperCockpit* MakeLoneCockpit(ChopperOwner owner, const Vector3& position) {
        GameObject* carrier = MakeCarrier(position);
        game::ChopperCockpit* cockpit = MakeCockpit(carrier->GetTransform(), VECTOR3_ZERO);
        cockpit->SetOwner(owner);
        return cockpit;
    }
};

TEST_F(CockpitTest, TwoHostileAreasInOneStepRaiseOneDeath) {
    game::ChopperCockpit* cockpit = MakeLoneCockpit(ChopperOwner::Player, {0.0f, 5.0f, 0.0f});
    MakeDamageArea({0.3f, 5.0f, 0.0f}, AttackerType::Enemy, 1.0f);
    MakeDamageArea({-0.3f, 5.0f, 0.0f}, AttackerType::Neutral, 1.0f);
    // Both areas overlap the cockpit from the start, so both touches arrive together. The second
    // must find the cockpit already hit, or the death would be raised twice.
    StepFrames(3);

    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::PlayerDeath), 1);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::EnemyDeath), 0);
    EXPECT_TRUE(cockpit->IsHit());
    // Once hit, the cockpit's collider is off and its own gravity is on, so it drops without
    // meeting further areas.
    EXPECT_FALSE(cockpit->GetGameObject().GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(cockpit->GetGameObject().GetComponent<game::LocalGravity>()->UseGravity());
    EXPECT_EQ(std::count(Haptics::Played().begin(), Haptics::Played().end(), HapticKind::Heavy), 1);
}

TEST_F(CockpitTest, NeutralKillsEitherSideAndOwnSideNeverDoes) {
    struct Case {
        ChopperOwner owner;
        AttackerType attacker;
        int playerDeaths;
        int enemyDeaths;
    };
    const Case cases[] = {
        {ChopperOwner::Player, AttackerType::Neutral, 1, 0},
        {ChopperOwner::Enemy, AttackerType::Neutral, 0, 1},
        {ChopperOwner::Player, AttackerType::Player, 0, 0},
        {ChopperOwner::Enemy, AttackerType::Enemy, 0, 0},
        {ChopperOwner::Enemy, AttackerType::Player, 0, 1},
    };
    // All at once: a death slows the game down, so cases run side by side.
    std::vector<const game::ChopperCockpit*> cockpits;
    float x = 0.0f;
    for (const Case& c : cases) {
        cockpits.push_back(MakeLoneCockpit(c.owner, {x, 5.0f, 0.0f}));
        // The damage is zero, yet hostile areas still kill: for a cockpit the touch counts, not
        // the amount.
        MakeDamageArea({x, 5.0f, 0.0f}, c.attacker, 0.0f);
        x += 10.0f;
    }
    StepFrames(2);
    int playerDeaths = 0;
    int enemyDeaths = 0;
    for (size_t i = 0; i < cockpits.size(); ++i) {
        // A cockpit must be hit exactly when its case expects a death of either kind, which ties
        // each case to its result although the event counts are shared.
        EXPECT_EQ(cockpits[i]->IsHit(), cases[i].playerDeaths + cases[i].enemyDeaths == 1) << "case " << i;
        playerDeaths += cases[i].playerDeaths;
        enemyDeaths += cases[i].enemyDeaths;
    }
    // The table adds up to one player death and two enemy deaths.
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::PlayerDeath), playerDeaths);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::EnemyDeath), enemyDeaths);
}

TEST_F(CockpitTest, AnInvincibleOrAlreadyHitCockpitIgnoresEveryArea) {
    game::ChopperCockpit* cockpit = MakeLoneCockpit(ChopperOwner::Enemy, {0.0f, 5.0f, 0.0f});
    cockpit->SetInvincible(true);
    game::DamageArea* area = MakeDamageArea({0.0f, 5.0f, 0.0f}, AttackerType::Player, 1.0f);
    StepFrames(3);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::EnemyDeath), 0);
    EXPECT_FALSE(cockpit->IsHit());

    // Leaving and touching again once vulnerable kills; a later touch finds it already hit.
    area->GetGameObject().SetActive(false);
    StepFrames(2);
    cockpit->SetInvincible(false);
    area->GetGameObject().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::EnemyDeath), 1);
    // Placed off centre but still over the cockpit. The count staying at one shows that a new
    // hostile area cannot kill it twice.
    MakeDamageArea({0.2f, 5.0f, 0.0f}, AttackerType::Neutral, 1.0f);
    StepFrames(2);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::EnemyDeath), 1);
}

TEST_F(CockpitTest, TheEnemyLosesItsTagBeforeEnemyDeathReachesAnyListener) {
    // The component type exists only in this test, so it is registered before AddComponent uses
    // it.
    TypeRegistry::Instance().RegisterComponent<DeathWitness>();
    auto* witness = GameObject::Create("Witness")->AddComponent<DeathWitness>();
    GameObject* enemy = MakeCarrier({0.0f, 5.0f, 0.0f});
    enemy->SetTag("Enemy");
    enemy->AddComponent<game::EnemyCore>();
    witness->watched = enemy;
    // An empty list of offsets gives a chopper with a cockpit and no body chips. The carrier
    // already has its tag and its EnemyCore, which the hit needs to find.
    game::Chopper* chopper = MakeChopper(*enemy, {});
    chopper->SetOwner(ChopperOwner::Enemy);
    MakeDamageArea({0.0f, 5.0f, 0.0f}, AttackerType::Player, 1.0f);
    StepFrames(2);
    EXPECT_EQ(witness->tagAtDeath, "Untagged");
    // With the only enemy untagged, a search by tag finds nothing, so anything that looks for the
    // enemy this way sees it as gone.
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

TEST_F(CockpitTest, TheHitSlowsTheGameForHalfAGameSecondAndThrowsThePilot) {
    game::ChopperCockpit* cockpit = MakeLoneCockpit(ChopperOwner::Player, {0.0f, 5.0f, 0.0f});
    auto* pilots = cockpit->GetTransform().Find("CharSkins");
    pilots->GetChild(0)->GetGameObject().SetActive(false);  // the first active ragdoll is thrown
    // With pilot 0 hidden, pilot 1 is the first active one and pilot 2 is active as well. Only the
    // head of pilot 1 may come loose.
    const Rigidbody* head = pilots->GetChild(1)->Find("Head")->GetGameObject().GetComponent<Rigidbody>();
    const Rigidbody* otherHead = pilots->GetChild(2)->Find("Head")->GetGameObject().GetComponent<Rigidbody>();
    MakeDamageArea({0.0f, 5.0f, 0.0f}, AttackerType::Enemy, 1.0f);
    StepFrames(2);

    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
    EXPECT_FALSE(head->IsKinematic());
    EXPECT_TRUE(otherHead->IsKinematic());
    StepSeconds(1.5f);  // 0.45 s of game time
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
    // That makes 1.8 s in real time and 0.54 s of game time at 0.3 speed, just past the half
    // second. Measured in real time, the slow motion would have ended before the previous check.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(CockpitTest, DestroyingTheCockpitMidSlowMotionRestoresTheTimeScale) {
    game::ChopperCockpit* cockpit = MakeLoneCockpit(ChopperOwner::Player, {0.0f, 5.0f, 0.0f});
    MakeDamageArea({0.0f, 5.0f, 0.0f}, AttackerType::Enemy, 1.0f);
    StepFrames(2);
    ASSERT_FLOAT_EQ(Time::TimeScale(), 0.3f);
    // The whole carrier goes while the slow motion is still running, so nothing is left to finish
    // it. The time scale is global and would stay at 0.3 for everything after, unless destruction
    // restores it.
    Destroy(&cockpit->GetTransform().Root().GetGameObject());
    StepFrames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(CockpitTest, ThePropellerSpinsFullTurnsAndStopsWhereItStands) {
    game::ChopperCockpit* cockpit = MakeLoneCockpit(ChopperOwner::Player, {0.0f, 5.0f, 0.0f});
    cockpit->SetPropellerRotation(false);  // nothing running: nothing happens
    Transform* propeller = cockpit->Propeller();
    cockpit->SetPropellerRotation(true);
    // A whole turn reads as no rotation at all, so this time must not fall on a multiple of the
    // turn's length.
    StepSeconds(0.6f);
    const Quaternion turning = propeller->LocalRotation();
    EXPECT_FALSE(Approximately(EulerAngles(turning), VECTOR3_ZERO));
    cockpit->SetPropellerRotation(false);
    // Read after the stop, so the exact comparison below fails both if the propeller keeps turning
    // and if it later springs back to its starting angle.
    const Quaternion stopped = propeller->LocalRotation();
    StepSeconds(0.3f);
    EXPECT_EQ(propeller->LocalRotation(), stopped);
}

// The cockpit falls by its own gravity once hit: the same pull for any mass, and none while off.
TEST_F(CockpitTest, LocalGravityPullsAlongWorldUpWhateverTheMassOnlyWhileOn) {
    for (const bool on : {true, false}) {
        GameObject* object = GameObject::Create(on ? "Falling" : "Floating");
        auto* rb = object->AddComponent<Rigidbody>();
        // The body's own gravity is off, so any fall comes from the component under test.
        rb->SetUseGravity(false);
        rb->SetMass(5.0f);
        auto* gravity = object->AddComponent<game::LocalGravity>();
        chopper_test::SetField(*gravity, "_gravity", -14.0f);
        gravity->SetUseGravity(on);
        StepSeconds(0.5f);
        // -14 for 0.5 s gives -7 at any mass; a plain force on a mass of 5 would give only -1.4.
        // The tolerance of 0.3 leaves room for about one frame more or less, 14 / 60 or roughly
        // 0.23 at 60 frames a second.
        EXPECT_NEAR(rb->Velocity().y, on ? -7.0f : 0.0f, 0.3f) << object->Name();
        EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-4f);
    }
}

}  // namespace
