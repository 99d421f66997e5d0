// Fast small bodies (a bullet of radius 0.15 at 40 units/s moves 0.8 per step) never pass
// through a block without a contact or trigger callback.
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "game/core/LayerNo.h"

namespace {

using namespace engine;
using namespace physics_test;

constexpr int CHIP_LAYER = game::LayerNo::CHOPPER_BODY_CHIP;
constexpr int DAMAGE_AREA_LAYER = game::LayerNo::DAMAGE_AREA;
constexpr int BULLET_LAYER = game::LayerNo::BULLET;

class FastBodyTest : public PhysicsTest {
protected:
    // A bullet as the game builds one: a body with a solid sphere and a damage area child.
    GameObject* FireBullet(const Vector3& from, const Vector3& velocity) {
        GameObject* bullet =
            MakeSphere({.name = "Bullet", .position = from, .radius = 0.15f, .layer = BULLET_LAYER});
        GameObject* area = GameObject::Create("Area");
        area->SetLayer(DAMAGE_AREA_LAYER);
        area->GetTransform().SetParent(&bullet->GetTransform(), false);
        auto* trigger = area->AddComponent<SphereCollider>();
        trigger->SetRadius(0.15f);
        trigger->SetIsTrigger(true);
        bullet->GetComponent<Rigidbody>()->AddForce(velocity, ForceMode::VelocityChange);
        return bullet;
    }
};

TEST_F(FastBodyTest, BulletHitsEveryBlockOfAThinRowWhateverItsOffsetAndTiming) {
    const float offsets[] = {0.0f, 0.3f, 0.55f, 0.63f};
    const float starts[] = {-5.0f, -5.13f, -5.37f, -5.61f};
    float x = 0.0f;
    for (const float offset : offsets) {
        for (const float start : starts) {
            x += 10.0f;
            GameObject* block = MakeSphere(
                {.name = "Block", .position = {x, 0, 0}, .layer = CHIP_LAYER, .body = BodyKind::Kinematic});
            GameObject* bullet = FireBullet({x + offset, 0, start}, {0, 0, 40});
            Step(20);
            EXPECT_EQ(Contacts(bullet).Count("Enter:Block"), 1) << "offset " << offset << " start " << start;
            EXPECT_EQ(Contacts(block).Count("TriggerEnter:Area"), 1)
                << "offset " << offset << " start " << start;
            Destroy(bullet);
            Destroy(block);
        }
    }
}

TEST_F(FastBodyTest, DamageAreaOfABulletThatPassesThroughStillTouches) {
    // Bullets that do not bounce off blocks: only the trigger can tell.
    Physics::IgnoreLayerCollision(BULLET_LAYER, CHIP_LAYER);
    std::vector<GameObject*> row;
    for (int i = 0; i < 3; ++i) {
        row.push_back(MakeSphere({.name = std::string("Block").append(std::to_string(i)),
                                  .position = {0, 0, 1.0f * static_cast<float>(i)},
                                  .layer = CHIP_LAYER,
                                  .body = BodyKind::Kinematic}));
    }
    GameObject* bullet = FireBullet({0.2f, 0, -4.37f}, {0, 0, 40});
    Step(15);
    for (GameObject* block : row) {
        EXPECT_EQ(Contacts(block).Count("TriggerEnter:Area"), 1) << block->Name();
        EXPECT_EQ(Contacts(block).Count("TriggerExit:Area"), 1) << block->Name();
    }
    EXPECT_GT(bullet->GetTransform().Position().z, 5.0f);  // it flew on
    EXPECT_EQ(Contacts(bullet).Count("Enter:Block0"), 0);
}

TEST_F(FastBodyTest, BulletBouncesOffAThinWallInsteadOfTunnelling) {
    // Wherever the wall falls within a step's 0.8 of travel, the bullet ends on its side.
    for (const float start : {-3.3f, -3.45f, -3.62f, -3.78f, -3.9f, -4.02f}) {
        GameObject* wall = GameObject::Create("Wall");
        wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.05f});
        wall->AddComponent<ContactLog>();
        GameObject* bullet = FireBullet({0, 0, start}, {0, 0, 40});
        float farthest = start;
        for (int i = 0; i < 10; ++i) {
            Step();
            farthest = std::max(farthest, bullet->GetTransform().Position().z);
        }
        EXPECT_EQ(Contacts(wall).Count("Enter:Bullet"), 1) << start;
        EXPECT_LT(farthest, 0.0f) << start;
        Destroy(wall);
        Destroy(bullet);
        Step();
    }
}

}  // namespace
