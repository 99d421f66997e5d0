// A chopper-like assembly: blocks hinged to every neighbour from both sides, a cockpit on
// a stiff spring to a carrier body. It must hold together, follow the carrier and settle.
#include <gmock/gmock.h>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SpringJoint.h"
#include "game/core/LayerMaskNo.h"
#include "game/core/LayerNo.h"
#include "game/physics/BlockHingeSupport.h"

namespace {

using namespace engine;
using namespace physics_test;

constexpr int CHIP_LAYER = game::LayerNo::CHOPPER_BODY_CHIP;
constexpr int COCKPIT_LAYER = game::LayerNo::COCKPIT;
// Layer masks, unlike the layer numbers above, can be combined with a bitwise or. The overlap
// query in Build takes this mask and so finds only parts that may be hinged.
constexpr int32_t JOINABLE_MASK =
    game::LayerMaskNo::CHOPPER_BODY_CHIP | game::LayerMaskNo::COCKPIT | game::LayerMaskNo::WEAPON;

// Builds a fresh assembly for every test, with its joints made and its parts already dynamic. The
// tests measure it by its fastest speed and by how far the distances between its parts have
// changed.
class AssemblyTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Build();
    }

    // 4 x 3 blocks 0.9 apart (radius 0.5, so neighbours overlap) under a cockpit, all
    // kinematic under the carrier, then activated the way a chopper does it.
    void Build() {
        carrier = GameObject::Create("Carrier");
        auto* carrierBody = carrier->AddComponent<Rigidbody>();
        carrierBody->SetUseGravity(false);
        carrierBody->SetDrag(1.0f);
        GameObject* chopper = GameObject::Create("Chopper");
        chopper->GetTransform().SetParent(&carrier->GetTransform(), false);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                GameObject* chip =
                    MakeSphere({.name = std::string("Chip").append(std::to_string(chips.size())),
                                .position = {0.9f * (static_cast<float>(column) - 1.5f),
                                             -0.9f * static_cast<float>(row), 0},
                                .layer = CHIP_LAYER,
                                .body = BodyKind::Kinematic});
                chip->GetTransform().SetParent(&chopper->GetTransform());
                chips.push_back(chip);
            }
        }
        cockpit = MakeSphere({.name = "Cockpit",
                              .position = {0, 0.8f, 0},
                              .layer = COCKPIT_LAYER,
                              .body = BodyKind::Kinematic});
        cockpit->GetTransform().SetParent(&chopper->GetTransform());
        // The blocks are still kinematic during this step, so they keep their grid places.
        Step();

        auto* spring = cockpit->AddComponent<SpringJoint>();
        // The spring is the only joint to the carrier; the blocks hang on it through their hinges
        // to the cockpit and to each other.
        spring->SetConnectedBody(carrierBody);
        spring->SetSpring(1000);
        spring->SetEnableCollision(false);
        for (GameObject* chip : chips) {
            auto* own = chip->GetComponent<Rigidbody>();
            const float radius = chip->GetComponent<SphereCollider>()->Radius();
            // A block's own radius is enough to find its direct neighbours: 0.9 is less than 0.5 +
            // 0.5, while a diagonal neighbour at about 1.27 is out of reach. The cockpit is found
            // by the two inner top blocks, at about 0.92.
            for (Collider* near :
                 Physics::OverlapSphere(chip->GetTransform().Position(), radius, JOINABLE_MASK)) {
                Rigidbody* target = near->AttachedRigidbody();
                // The query also returns the block's own collider, and a body must not be hinged
                // to itself.
                if (target == nullptr || target == own) continue;
                AddBlockHinge(chip, target);
                ++jointCount;
            }
        }
        // Parts become dynamic only after all joints exist, so the first simulated step already
        // holds them together.
        cockpit->GetComponent<Rigidbody>()->SetIsKinematic(false);
        for (GameObject* chip : chips)
            chip->GetComponent<Rigidbody>()->SetIsKinematic(false);
    }

    std::vector<GameObject*> Bodies() const {
        std::vector<GameObject*> all = chips;
        all.push_back(cockpit);
        all.push_back(carrier);
        return all;
    }

    // Takes the larger of linear and angular speed over all bodies, so a part spinning in place
    // counts as moving too.
    float FastestSpeed() const {
        float fastest = 0.0f;
        for (GameObject* object : Bodies()) {
            const auto* body = object->GetComponent<Rigidbody>();
            fastest =
                std::max({fastest, glm::length(body->Velocity()), glm::length(body->AngularVelocity())});
        }
        return fastest;
    }

    // Distances between every two blocks and the cockpit: they change only when the
    // assembly bends or tears, not when it turns as a whole.
    std::vector<float> Distances() const {
        // The order of parts is fixed, so an index means the same pair in every call. Thirteen
        // parts give 78 distances.
        std::vector<GameObject*> parts = chips;
        parts.push_back(cockpit);
        std::vector<float> distances;
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j)
                distances.push_back(
                    glm::length(parts[i]->GetTransform().Position() - parts[j]->GetTransform().Position()));
        }
        return distances;
    }

    // Expects the result of an earlier Distances call and returns the largest change of any pair,
    // whether stretched or squeezed.
    float Deformation(const std::vector<float>& start) const {
        const std::vector<float> now = Distances();
        float worst = 0.0f;
        for (size_t i = 0; i < now.size(); ++i)
            worst = std::max(worst, std::abs(now[i] - start[i]));
        return worst;
    }

    GameObject* carrier = nullptr;
    GameObject* cockpit = nullptr;
    std::vector<GameObject*> chips;
    int jointCount = 0;
};

// The grid has 3 x 3 = 9 pairs side by side and 4 x 2 = 8 above each other. Each is hinged twice
// because both blocks find each other; the cockpit runs no query, so its hinges are made from the
// blocks' side only.
TEST_F(AssemblyTest, EveryNeighbourPairIsJoinedFromBothSides) {
    // 17 neighbour pairs twice, plus the 4 top blocks that touch the cockpit.
    EXPECT_EQ(jointCount, 2 * 17 + 2);
}

TEST_F(AssemblyTest, LeftAloneForAMinuteItNeitherExplodesNorDriftsNorSpins) {
    const std::vector<float> start = Distances();
    const Vector3 carrierStart = carrier->GetTransform().Position();
    const Quaternion cockpitStart = cockpit->GetTransform().Rotation();
    for (int second = 0; second < 60; ++second) {
        // Fifty steps make one second. Checking after each second with ASSERT stops at the first
        // one that goes wrong.
        Step(50);
        ASSERT_LT(FastestSpeed(), 0.5f) << "second " << second;
        ASSERT_LT(Deformation(start), 0.1f) << "second " << second;
    }
    // The limits during the minute allow some settling; by the end the assembly must be almost at
    // rest.
    EXPECT_LT(FastestSpeed(), 0.01f);
    EXPECT_LT(glm::length(carrier->GetTransform().Position() - carrierStart), 0.05f);
    EXPECT_LT(glm::length(cockpit->GetTransform().Position() - Vector3(0, 0.8f, 0)), 0.05f);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.999 allows a turn of about 5 degrees.
    EXPECT_GT(std::abs(glm::dot(cockpit->GetTransform().Rotation(), cockpitStart)), 0.999f);
}

TEST_F(AssemblyTest, FollowsItsCarrierAndSettlesAgain) {
    const std::vector<float> start = Distances();
    auto* body = carrier->GetComponent<Rigidbody>();
    // Without gravity only drag takes the swing out of the hanging assembly.
    for (GameObject* part : Bodies()) {
        // The carrier is among the bodies, so its drag falls from 1 to 0.5 as well.
        part->GetComponent<Rigidbody>()->SetDrag(0.5f);
        part->GetComponent<Rigidbody>()->SetAngularDrag(1.0f);
    }
    for (int i = 0; i < 100; ++i) {
        // A force acts for one step, so it is applied again in each of the 100 steps, two seconds
        // in all.
        body->AddForce({40, 20, 0});
        Step();
        ASSERT_LT(Deformation(start), 0.5f) << "step " << i;
    }
    // Ten seconds without force let the swing die out before the tighter limits apply.
    Step(500);
    const Vector3 carrierAt = carrier->GetTransform().Position();
    EXPECT_GT(carrierAt.x, 2.0f);
    // The cockpit's place is taken in the carrier's own frame, so the check holds even if the
    // carrier has turned.
    EXPECT_LT(glm::length(cockpit->GetTransform().Position() -
                          carrier->GetTransform().TransformPoint({0, 0.8f, 0})),
              0.1f);
    EXPECT_LT(Deformation(start), 0.1f);
    EXPECT_LT(FastestSpeed(), 0.05f);
}

}  // namespace
