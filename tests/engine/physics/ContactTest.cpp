// Contact and trigger callbacks: when they fire, to whom, and when they do not.
#include <gmock/gmock.h>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;
using namespace physics_test;
using testing::ElementsAre;

using ContactTest = PhysicsTest;

// Centres closer than 1.0 + 0.5 = 1.5 overlap. The ball therefore starts outside at 3, is inside
// at 0.5, outside at 5 and inside again at 0.2.
TEST_F(ContactTest, TriggerBeginsOncePerOverlapAndEndsOnLeaving) {
    GameObject* zone = MakeSphere({.name = "Zone", .radius = 1.0f, .body = BodyKind::None, .trigger = true});
    GameObject* ball = MakeSphere({.name = "Ball", .position = {3, 0, 0}});
    Step();
    EXPECT_TRUE(Contacts(zone).events.empty());

    ball->GetTransform().SetPosition({0.5f, 0, 0});
    Step(10);  // staying inside repeats nothing
    EXPECT_THAT(Contacts(zone).events, ElementsAre("TriggerEnter:Ball"));
    EXPECT_THAT(Contacts(ball).events, ElementsAre("TriggerEnter:Zone"));

    // Leaving and coming back each get a step of their own, because an overlap is compared from
    // one step to the next. Moving out and back before a single step would leave no exit to
    // record.
    ball->GetTransform().SetPosition({5, 0, 0});
    Step();
    ball->GetTransform().SetPosition({0.2f, 0, 0});
    Step();
    EXPECT_THAT(Contacts(zone).events,
                ElementsAre("TriggerEnter:Ball", "TriggerExit:Ball", "TriggerEnter:Ball"));
}

// Both pairs stand 0.5 apart with radii summing to 1.0, and each has one trigger. The bodies are
// the difference: a kinematic pair is reported, while two colliders without a Rigidbody are not,
// so C stays silent although it overlaps D.
TEST_F(ContactTest, TriggersFireBetweenKinematicBodiesButNotBetweenStaticOnes) {
    GameObject* a = MakeSphere({.name = "A", .body = BodyKind::Kinematic, .trigger = true});
    GameObject* b = MakeSphere({.name = "B", .position = {0.5f, 0, 0}, .body = BodyKind::Kinematic});
    GameObject* c =
        MakeSphere({.name = "C", .position = {10, 0, 0}, .body = BodyKind::None, .trigger = true});
    MakeSphere({.name = "D", .position = {10.5f, 0, 0}, .body = BodyKind::None});
    Step();
    EXPECT_THAT(Contacts(a).events, ElementsAre("TriggerEnter:B"));
    EXPECT_THAT(Contacts(b).events, ElementsAre("TriggerEnter:A"));
    EXPECT_TRUE(Contacts(c).events.empty());
}

// Neither pair has a trigger, and both overlap: K and K2 are 0.8 apart, Ground and Ball 0.9,
// against a reach of 1.0. Ball takes the default simulated body, which is enough for both sides of
// its pair to hear of the contact.
TEST_F(ContactTest, CollisionsNeedASimulatedBody) {
    GameObject* kinematic = MakeSphere({.name = "K", .body = BodyKind::Kinematic});
    GameObject* other = MakeSphere({.name = "K2", .position = {0.8f, 0, 0}, .body = BodyKind::Kinematic});
    GameObject* ground = MakeSphere({.name = "Ground", .position = {10, 0, 0}, .body = BodyKind::None});
    GameObject* ball = MakeSphere({.name = "Ball", .position = {10.9f, 0, 0}});
    Step();
    EXPECT_TRUE(Contacts(kinematic).events.empty());
    EXPECT_TRUE(Contacts(other).events.empty());
    EXPECT_THAT(Contacts(ground).events, ElementsAre("Enter:Ball"));
    EXPECT_THAT(Contacts(ball).events, ElementsAre("Enter:Ground"));
}

// A static collider's box is only brought up to date when game code moves it.
TEST_F(ContactTest, AStaticColliderMovedByHandIsMetWhereItNowStands) {
    // The wall starts far out of reach and is stepped there first, so its old place is already
    // known to the world before it moves.
    GameObject* wall = MakeSphere({.name = "Wall", .position = {10, 0, 0}, .body = BodyKind::None});
    GameObject* ball = MakeSphere({.name = "Ball"});
    Step(3);
    EXPECT_TRUE(Contacts(ball).events.empty());

    // A gap of 0.9 is less than the reach of 1.0, so the contact shows that the new place is used.
    // With the old box still at 10 nothing would be met.
    wall->GetTransform().SetPosition({0.9f, 0, 0});
    Step();
    EXPECT_THAT(Contacts(ball).events, ElementsAre("Enter:Wall"));

    // The ball is put back at the origin because the contact may have pushed it. With the wall 20
    // away the pair is apart for certain, and the exit follows in the next step.
    wall->GetTransform().SetPosition({-20, 0, 0});
    ball->GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_THAT(Contacts(ball).events, ElementsAre("Enter:Wall", "Exit:Wall"));
}

// A sits in the middle with B and C 0.8 away on either side, so both overlap it by 0.2. B and C
// are 1.6 apart and never meet, which leaves the pairs A-B (16 with 16) and A-C (16 with 13) to
// tell apart.
TEST_F(ContactTest, LayerMatrixKeepsIgnoredLayersApart) {
    // A layer can be set to ignore itself. This must come before the step, or A and B would
    // already have met.
    Physics::IgnoreLayerCollision(16, 16);
    GameObject* a = MakeSphere({.name = "A", .layer = 16});
    GameObject* b = MakeSphere({.name = "B", .position = {0.8f, 0, 0}, .layer = 16});
    GameObject* c = MakeSphere({.name = "C", .position = {-0.8f, 0, 0}, .layer = 13});
    Step(5);
    EXPECT_THAT(Contacts(a).events, ElementsAre("Enter:C"));
    EXPECT_THAT(Contacts(b).events, testing::IsEmpty());
    EXPECT_THAT(Contacts(c).events, ElementsAre("Enter:A"));
    // C pushes A towards B, and B still must not move. Ignoring a pair therefore removes the
    // physical response as well as the callbacks.
    EXPECT_NEAR(b->GetTransform().Position().x, 0.8f, 1e-4f);  // never pushed by A
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(16, 16));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(16, 13));
}

// The ball stays inside the zone throughout, at 0.5 against a reach of 1.5. Changes in the log
// come from enabling and disabling and not from movement.
TEST_F(ContactTest, DisabledColliderGivesNoCallbacksAndEndsItsContactsSilently) {
    GameObject* zone = MakeSphere({.name = "Zone", .radius = 1.0f, .body = BodyKind::None, .trigger = true});
    GameObject* ball = MakeSphere({.name = "Ball", .position = {0.5f, 0, 0}});
    // Disabled before the first step, so the collider has never been in contact with anything.
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    Step(3);
    EXPECT_TRUE(Contacts(zone).events.empty());

    // Enabling it in place counts as a fresh overlap and gives the enter that was held back.
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    Step();
    EXPECT_THAT(Contacts(zone).events, ElementsAre("TriggerEnter:Ball"));
    // The contact ends here without an exit. Deactivating the zone afterwards must not bring out a
    // late one, so both logs keep their single enter.
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    Step(3);
    zone->SetActive(false);
    Step();
    EXPECT_THAT(Contacts(zone).events, ElementsAre("TriggerEnter:Ball"));
    EXPECT_THAT(Contacts(ball).events, ElementsAre("TriggerEnter:Zone"));
}

TEST_F(ContactTest, DestroyedObjectEndsContactsWithoutExit) {
    GameObject* zone = MakeSphere({.name = "Zone", .radius = 1.0f, .body = BodyKind::None, .trigger = true});
    GameObject* ball = MakeSphere({.name = "Ball", .position = {0.5f, 0, 0}});
    Step();
    // The ball's own log goes with it, so the zone's is the one read afterwards. The extra steps
    // give a late exit time to show up.
    Destroy(ball);
    Step(3);
    EXPECT_THAT(Contacts(zone).events, ElementsAre("TriggerEnter:Ball"));
}

// Two areas touching one object in the same step reach it one after the other, in the
// order they entered the world; one that switches itself off in its callback stops the
// rest of its own callbacks.
class DisableOnTrigger final : public Component {
public:
    CHOPPER_COMPONENT(DisableOnTrigger)
    void OnTriggerEnter(Collider& other) override {
        // The name is stored before the collider is switched off, so the call that does the
        // switching is in the list too.
        seen.push_back(other.GetGameObject().Name());
        if (disable) GetGameObject().GetComponent<SphereCollider>()->SetEnabled(false);
    }
    // Off by default, which lets the first target record both areas. The second part of the test
    // turns it on.
    bool disable = false;
    std::vector<std::string> seen;
};

TEST_F(ContactTest, TwoAreasInOneStepArriveInStableOrder) {
    // The fixture registers ContactLog alone, so a component type local to a test is registered
    // before it is added to an object.
    TypeRegistry::Instance().RegisterComponent<DisableOnTrigger>();
    GameObject* first =
        MakeSphere({.name = "First", .position = {0.6f, 0, 0}, .body = BodyKind::None, .trigger = true});
    GameObject* second =
        MakeSphere({.name = "Second", .position = {-0.6f, 0, 0}, .body = BodyKind::None, .trigger = true});
    // The areas have no body, and triggers between two bodiless colliders stay silent, so the
    // target must be kinematic. It is 0.6 from each area, within the reach of 1.0, while the areas
    // are 1.2 apart and do not touch each other.
    GameObject* target = MakeSphere({.name = "Target", .position = {0, 0, 0}, .body = BodyKind::Kinematic});
    auto* recorder = target->AddComponent<DisableOnTrigger>();
    Step();
    EXPECT_THAT(recorder->seen, ElementsAre("First", "Second"));
    (void)first;
    (void)second;

    // Placed 20 away so that First and Second cannot reach this group.
    GameObject* fragile =
        MakeSphere({.name = "Fragile", .position = {20, 0, 0}, .body = BodyKind::Kinematic});
    MakeSphere({.name = "Third", .position = {20.6f, 0, 0}, .body = BodyKind::None, .trigger = true});
    MakeSphere({.name = "Fourth", .position = {19.4f, 0, 0}, .body = BodyKind::None, .trigger = true});
    auto* once = fragile->AddComponent<DisableOnTrigger>();
    once->disable = true;
    Step();
    // Third was created before Fourth and arrives first. Its callback disables the collider, and
    // Fourth's call is dropped although the overlap was found in the same step.
    EXPECT_THAT(once->seen, ElementsAre("Third"));
}

// A bullet switches its damage area off when it strikes; the area's touch of the same
// step still arrives, whatever order the pieces were created in.
class SwitchAreaOffOnStrike final : public Component {
public:
    CHOPPER_COMPONENT(SwitchAreaOffOnStrike)
    void OnCollisionEnter(const Collision&) override {
        // A strike without an area set changes nothing.
        if (area != nullptr) area->SetEnabled(false);
    }
    // Borrowed from the area object, and set by the test once the trigger collider exists.
    Collider* area = nullptr;
};

TEST_F(ContactTest, TriggersOfAStepArriveBeforeItsCollisionsWhateverTheCreationOrder) {
    TypeRegistry::Instance().RegisterComponent<SwitchAreaOffOnStrike>();
    struct Order {
        bool areaFirst;
        bool targetFirst;
    };
    float x = 0.0f;
    for (const Order order :
         {Order{true, true}, Order{true, false}, Order{false, true}, Order{false, false}}) {
        // Objects of earlier cases are still in the world, so each case is built 10 further along
        // and out of their reach.
        x += 10.0f;
        GameObject* target = nullptr;
        auto makeTarget = [&] {
            target = MakeSphere({.name = "Block",
                                 .position = {x + 0.28f, 0, 0},
                                 .radius = 0.2f,
                                 .body = BodyKind::Kinematic});
        };
        if (order.targetFirst) makeTarget();
        GameObject* bullet = GameObject::Create("Bullet");
        bullet->GetTransform().SetPosition({x, 0, 0});
        GameObject* area = GameObject::Create("Area");
        // The child keeps its local position of zero, which centres the area on the bullet.
        area->GetTransform().SetParent(&bullet->GetTransform(), false);
        auto addArea = [&] {
            auto* trigger = area->AddComponent<SphereCollider>();
            trigger->SetIsTrigger(true);
            trigger->SetRadius(0.3f);
            return trigger;
        };
        // A null trigger here means that the area comes after the bullet's own collider, and it is
        // added two lines further down.
        Collider* trigger = order.areaFirst ? addArea() : nullptr;
        bullet->AddComponent<SphereCollider>()->SetRadius(0.1f);
        if (trigger == nullptr) trigger = addArea();
        bullet->AddComponent<Rigidbody>()->SetUseGravity(false);
        bullet->AddComponent<SwitchAreaOffOnStrike>()->area = trigger;
        if (!order.targetFirst) makeTarget();
        Step();
        EXPECT_THAT(Contacts(target).events, ElementsAre("TriggerEnter:Area", "Enter:Bullet"))
            << "area first " << order.areaFirst << ", target first " << order.targetFirst;
        // Shows that the strike callback did run, so the trigger in the log was not kept merely
        // because nothing switched the area off.
        EXPECT_FALSE(trigger->Enabled());
    }
}

// The block is 0.7 away. The area reaches 0.3 + 0.5 = 0.8 and touches it, but the bullet's own
// sphere reaches 0.1 + 0.5 = 0.6 and does not. The bullet's entry can therefore only come from its
// child's collider.
TEST_F(ContactTest, ChildColliderReportsToItsObjectAndToTheBodyObject) {
    GameObject* bullet = MakeSphere({.name = "Bullet", .position = {0, 0, 0}, .radius = 0.1f});
    GameObject* area = GameObject::Create("Area");
    area->GetTransform().SetParent(&bullet->GetTransform(), false);
    auto* trigger = area->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.3f);
    // The area is not built by MakeSphere, so it needs its recorder added by hand.
    area->AddComponent<ContactLog>();
    GameObject* block = MakeSphere({.name = "Block", .position = {0.7f, 0, 0}, .body = BodyKind::Kinematic});
    Step();
    // The area has no Rigidbody of its own and is attached to the one on its parent.
    EXPECT_EQ(trigger->AttachedRigidbody(), bullet->GetComponent<Rigidbody>());
    // The block hears of the touch once and under the collider's own object, not a second time for
    // the bullet.
    EXPECT_THAT(Contacts(block).events, ElementsAre("TriggerEnter:Area"));
    EXPECT_THAT(Contacts(area).events, ElementsAre("TriggerEnter:Block"));
    EXPECT_THAT(Contacts(bullet).events, ElementsAre("TriggerEnter:Block"));
}

}  // namespace
