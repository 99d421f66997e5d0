// The shipped chopper templates: activated, every block is hinged into the chopper and
// every weapon mount hangs on at least one block.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/ChopperWeapon.h"
#include "game/settings/GameSetting.h"

namespace {

using namespace engine;

// Runs each test once for every template name listed at the end. Each run gets its own engine,
// created in SetUp and destroyed in TearDown, so a template never meets the objects of the one
// before.
class ChopperTemplatesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Process-wide state is reset and the game's types are registered before the engine
        // exists, so that templates loaded later can find their components by type.
        ResetEngineProcessState();
        game::RegisterGameTypes(TypeRegistry::Instance());
        EngineOptions options;
        // Climbs two levels from the test content directory: /a/b/c leads to /a/content.
        options.contentPath = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../../content";
        _engine = CreateEngine(options);
        game::GameSetting::LoadSettings();
    }
    void TearDown() override { _engine.reset(); }

    std::unique_ptr<Engine> _engine;
};

// The bodies joined to the cockpit through any chain of the chips' hinges.
std::set<const Rigidbody*> HeldBodies(const game::Chopper& chopper) {
    // A flood fill that starts at the cockpit and repeats over the chips until a whole pass adds
    // nothing. Suppose the list is B, A, with A hinged to the cockpit and B to A: the first pass
    // skips B and adds A, the second adds B, and the third adds nothing and ends the loop.
    std::set<const Rigidbody*> held{chopper.Cockpit()->Rb()};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& chip : chopper.BodyChips()) {
            // The chip and the bodies at the far ends of its hinges form one group. One held
            // member makes them all held, so it doesn't matter which side of a hinge owns the
            // joint.
            std::vector<const Rigidbody*> group{chip->Rb()};
            for (const auto& joint : chip->ConnectedJoints()) {
                if (joint) group.push_back(joint->ConnectedBody());
            }
            const bool touchesHeld = std::any_of(group.begin(), group.end(),
                                                 [&](const Rigidbody* body) { return held.contains(body); });
            if (!touchesHeld) continue;
            // insert reports true only for a new body. The |= still inserts every body of the
            // group, where a short-circuiting || would stop inserting after the first new one.
            for (const Rigidbody* body : group)
                grew |= held.insert(body).second;
        }
    }
    return held;
}

// An activated chopper on a carrier, as the fight has it.
game::Chopper* ActivateShipped(const char* name, Engine& engine) {
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* instance =
        Instantiate(*Resources::Load<GameObject>(std::string("Choppers/") + name), &carrier->GetTransform());
    auto* chopper = instance->GetComponentInChildren<game::Chopper>();
    chopper->SetOwner(game::ChopperOwner::Enemy);
    chopper->SetBodySkin(0);
    // Owner and skin are set first, then one frame passes, so the new objects have been through an
    // engine update before their bodies are activated.
    engine.Frame(1.0f / 60.0f);
    chopper->ActivateBodies();
    return chopper;
}

// Knocked about out of its plane and round every axis, a chopper stays in the fight's
// plane (z = 0) with its cockpit upright, while its blocks and weapons still swing.
TEST_P(ChopperTemplatesTest, KnockedAboutItStaysUprightAndInItsPlane) {
    game::Chopper* chopper = ActivateShipped(GetParam(), *_engine);
    std::vector<Rigidbody*> bodies{chopper->Cockpit()->Rb()};
    for (const auto& chip : chopper->BodyChips())
        bodies.push_back(chip->Rb());
    for (const auto& weapon : chopper->AttachedWeapons())
        bodies.push_back(dynamic_cast<game::ChopperWeapon*>(weapon.Get())->Rb());
    float swing = 0.0f;
    std::vector<Quaternion> start;
    // Kept in the same order as bodies, so index i compares each body with its own starting pose.
    for (const Rigidbody* body : bodies)
        start.push_back(body->GetTransform().Rotation());
    // 180 frames of 1/60 second make three seconds, with nine kicks at frames 0, 20 and so on up
    // to 160.
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 20 == 0) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                // Neighbours in the list are kicked in opposite directions, and each body's
                // direction flips at the next kick. Body 0 gets +1 at frame 0 and -1 at frame 20;
                // body 1 gets the reverse.
                const float sign = (i + static_cast<size_t>(frame / 20)) % 2 == 0 ? 1.0f : -1.0f;
                // VelocityChange ignores mass, so light and heavy bodies are kicked alike. The z
                // push and the x and y torque are the parts that would drive a body out of the
                // plane.
                bodies[i]->AddForce(Vector3{2.0f, -3.0f, 6.0f} * sign, ForceMode::VelocityChange);
                bodies[i]->AddTorque(Vector3{8.0f, -6.0f, 5.0f} * sign, ForceMode::VelocityChange);
            }
        }
        _engine->Frame(1.0f / 60.0f);
        for (size_t i = 0; i < bodies.size(); ++i) {
            const Transform& t = bodies[i]->GetTransform();
            ASSERT_NEAR(t.Position().z, 0.0f, 1e-3f) << t.GetGameObject().Name() << " frame " << frame;
            // The rotation since the start. A turn about z leaves the forward axis alone and gives
            // a dot product of 1, while a tilt of 5 degrees gives about 0.996 and fails; the
            // tolerance allows roughly 2.5 degrees.
            const Quaternion turn = t.Rotation() * glm::inverse(start[i]);
            ASSERT_NEAR(glm::dot(turn * VECTOR3_FORWARD, VECTOR3_FORWARD), 1.0f, 1e-3f)
                << t.GetGameObject().Name() << " turned out of the plane";
            swing = std::max(swing, glm::degrees(glm::angle(turn)));
        }
        // Stricter than the check above: 1e-4 allows the cockpit a lean of about 0.8 degrees.
        ASSERT_NEAR(glm::dot(chopper->Cockpit()->GetTransform().Up(), VECTOR3_UP), 1.0f, 1e-4f);
    }
    // Without this, bodies frozen solid would pass every assertion in the loop.
    EXPECT_GT(swing, 1.0f) << "blocks and weapons still turn about their hinges";
}

TEST_P(ChopperTemplatesTest, EveryBlockAndWeaponIsHeldOnceActivated) {
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The steps of ActivateShipped are repeated here with assertions between them, so a template
    // that fails to load ends the test with a message before the pointer is used.
    GameObject* source = Resources::Load<GameObject>(std::string("Choppers/") + GetParam());
    ASSERT_NE(source, nullptr);
    GameObject* instance = Instantiate(*source, &carrier->GetTransform());
    auto* chopper = instance->GetComponentInChildren<game::Chopper>();
    ASSERT_NE(chopper, nullptr);
    ASSERT_NE(chopper->Cockpit(), nullptr);
    chopper->SetOwner(game::ChopperOwner::Enemy);
    chopper->SetBodySkin(0);
    _engine->Frame(1.0f / 60.0f);
    chopper->ActivateBodies();

    EXPECT_GE(chopper->BodyChips().size(), 6u);
    const std::set<const Rigidbody*> held = HeldBodies(*chopper);
    for (const auto& chip : chopper->BodyChips()) {
        EXPECT_TRUE(held.contains(chip->Rb()))
            << chip->GetGameObject().Name() << " is not joined to the cockpit";
        EXPECT_NE(chip->BodyMesh(), nullptr);
    }
    for (const auto& weapon : chopper->AttachedWeapons()) {
        // The cast gives null for an attached weapon of another type, hence the assertion before
        // Rb() is called.
        const auto* mount = dynamic_cast<const game::ChopperWeapon*>(weapon.Get());
        ASSERT_NE(mount, nullptr);
        EXPECT_TRUE(held.contains(mount->Rb())) << mount->GetGameObject().Name() << " hangs on no block";
    }
}

// Each name is appended to "Choppers/" to form the resource path. A new template is covered only
// once it is listed here.
INSTANTIATE_TEST_SUITE_P(Shipped, ChopperTemplatesTest,
                         ::testing::Values("Player1", "Player2", "Player3", "EnemyTutorial", "Enemy1",
                                           "Enemy2", "Boss1", "Boss2"));

}  // namespace
