// Field coins: only the player picks them, once, and they leave their sparkle behind.
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/core/LayerNo.h"
#include "game/stage/CoinController.h"
#include "support/EngineTest.h"

namespace {

using namespace game;

// Puts one coin at the origin under a field object and drives bodies through it along x, so that
// picking happens through real trigger contacts and not by a direct call.
class CoinControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The coin's parent, which outlives it. What is left under it after a pick-up shows what
        // the coin left behind.
        _field = engine::GameObject::Create("Field");
        _effect = engine::GameObject::Create("Sparkle");
        _effect->AddComponent<engine::ParticleSystem>();

        engine::GameObject* coin = engine::GameObject::Create("Coin");
        // The coin stays off until its collider, mesh and effect are set, so it never wakes with
        // missing references.
        coin->SetActive(false);
        coin->SetLayer(LayerNo::COIN);
        coin->GetTransform().SetParent(&_field->GetTransform());
        auto* trigger = coin->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        // The mesh is a child of its own, so the spin can be read from its local angles.
        _mesh = engine::GameObject::Create("Mesh");
        _mesh->GetTransform().SetParent(&coin->GetTransform());
        _coin = coin->AddComponent<CoinController>();
        chopper_test::SetReference(*_coin, "Collider", trigger);
        chopper_test::SetReference(*_coin, "_coinMesh", _mesh);
        chopper_test::SetReference(*_coin, "_pickedEffect", _effect);
        coin->SetActive(true);
    }
    // A kinematic body with `colliders` spheres on `layer`, parked away from the coin.
    engine::GameObject& MakeToucher(int layer, int colliders) {
        engine::GameObject* toucher = engine::GameObject::Create("Toucher");
        toucher->GetTransform().SetPosition({-5, 0, 0});
        // Kinematic, so the body goes exactly where Sweep puts it and neither gravity nor a
        // contact moves it.
        toucher->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        for (int i = 0; i < colliders; ++i) {
            engine::GameObject* part = engine::GameObject::Create("Part");
            part->SetLayer(layer);
            part->GetTransform().SetParent(&toucher->GetTransform());
            // The spheres are 0.2 apart with a radius of 0.4, so three of them sit at heights 0,
            // 0.2 and 0.4 and overlap. They reach the coin almost together, which gives several
            // contacts for one body.
            part->GetTransform().SetLocalPosition({0, 0.2f * static_cast<float>(i), 0});
            part->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        }
        return *toucher;
    }
    // Moves the body from x = -5 to 5 in 41 steps, one frame each. A step of 0.25 is well below
    // the spheres' width of 0.8, so the body cannot jump over the coin between frames. It is left
    // at x = 5, clear of the coin.
    void Sweep(engine::GameObject& toucher) {
        for (float x = -5.0f; x <= 5.0f; x += 0.25f) {
            toucher.GetTransform().SetPosition({x, 0, 0});
            StepFrames(1);
        }
    }
    engine::GameObject* _field = nullptr;
    engine::GameObject* _effect = nullptr;
    engine::GameObject* _mesh = nullptr;
    CoinController* _coin = nullptr;
};

TEST_F(CoinControllerTest, SpinsInPlaceUntilPicked) {
    // After 0.75 s the mesh should face the other way, as it does at 240 degrees per second. The 3
    // degrees allow for frame rounding, and the height check shows that an unpicked coin does not
    // rise.
    StepSeconds(0.75f);
    EXPECT_NEAR(_mesh->GetTransform().LocalEulerAngles().y, 180.0f, 3.0f);
    EXPECT_NEAR(_mesh->GetTransform().Position().y, 0.0f, 1e-4f);
}

TEST_F(CoinControllerTest, BulletsAndEnemiesPassThroughWithoutPickingIt) {
    // Every layer gets a new body, and the earlier ones stay parked at the far end, so no contact
    // is carried into the next sweep.
    for (int layer : {LayerNo::BULLET, LayerNo::ENEMY, LayerNo::CHOPPER_BODY_CHIP, LayerNo::DEFAULT})
        Sweep(MakeToucher(layer, 1));
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::CoinPicked), 0);
    // The collider must still be on, or the coin could no longer be picked by the player after the
    // others had passed.
    EXPECT_TRUE(_coin->Collider->Enabled());
}

TEST_F(CoinControllerTest, ThePlayerPicksItOnceHoweverManyOfItsCollidersTouch) {
    // Three colliders of one player meet the coin in the same pass, yet the event may be raised
    // only once.
    Sweep(MakeToucher(LayerNo::PLAYER, 3));
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::CoinPicked), 1);
    // A second player passes the same place, and the extra half second leaves time for the pick-up
    // to finish before the coin is looked for.
    Sweep(MakeToucher(LayerNo::PLAYER, 1));
    StepSeconds(0.5f);
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::CoinPicked), 1);
    EXPECT_EQ(engine::FindObjectOfType<CoinController>(), nullptr) << "gone after its pick-up";
    // One child means the coin is gone and a single sparkle has taken its place under the field.
    // It is asserted because the next line reads child 0.
    ASSERT_EQ(_field->GetTransform().ChildCount(), 1);
    engine::Transform& sparkle = *_field->GetTransform().GetChild(0);
    EXPECT_NEAR(sparkle.Position().y, CoinController::PICKED_RISE, 0.05f) << "where the risen coin was";
    EXPECT_TRUE(sparkle.GetGameObject().GetComponent<engine::ParticleSystem>()->IsPlaying());
}

}  // namespace
