// Bullets: side, speed, lifetime, and exploding only on chips of the other side.
#include <gmock/gmock.h>

#include "ChopperFixture.h"
#include "engine/render/TrailRenderer.h"
#include "game/chopper/BasicBullet.h"

namespace {

using namespace engine;
using chopper_test::ChopperTest;
using game::ChopperOwner;

// Fires bullets along a straight line at a chip three units away, or at nothing, and checks what
// is left after a set time. The owner given to the bullet and the one given to the chip decide
// together whether they collide for damage. Handles to the bullet's object tell when it is really
// gone, since the bullet removes itself.
class BulletTest : public ChopperTest {
protected:
    // Hides the base fixture's helper of the same name, so the call inside must be qualified or it
    // would not reach it.
    game::BasicBullet* MakeBullet(const Vector3& position, ChopperOwner owner) {
        game::BasicBullet* bullet = ChopperTest::MakeBullet(position);
        bullet->SetOwner(owner);
        return bullet;
    }

    // A lone chip has no chopper to tag it, so the tag is set by hand to match the owner.
    game::ChopperBodyChip* MakeTaggedChip(const Vector3& position, ChopperOwner owner) {
        GameObject* carrier = MakeCarrier(position);
        game::ChopperBodyChip* chip = MakeChip(carrier->GetTransform(), VECTOR3_ZERO);
        chip->SetOwner(owner);
        chip->GetGameObject().SetTag(owner == ChopperOwner::Enemy ? "EnemyBody" : "PlayerBody");
        return chip;
    }
};

TEST_F(BulletTest, APlayerBulletExplodesOnAnEnemyChipAndGoesTwoSecondsLater) {
    game::ChopperBodyChip* chip = MakeTaggedChip({3.0f, 5.0f, 0.0f}, ChopperOwner::Enemy);
    game::BasicBullet* bullet = MakeBullet({0.0f, 5.0f, 0.0f}, ChopperOwner::Player);
    const Handle<GameObject> object(&bullet->GetGameObject());
    // At 20 units a second the chip 3 units away is reached after about 0.15 s, well inside the 1
    // s lifetime and the 0.5 s step.
    bullet->Fire(VECTOR3_RIGHT, 20.0f, 1.0f);
    EXPECT_EQ(bullet->GetDamageArea()->Attacker(), game::AttackerType::Player);
    StepSeconds(0.5f);

    ASSERT_TRUE(object);
    EXPECT_TRUE(bullet->HasExploded());
    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth() - 1.0f);
    EXPECT_FALSE(bullet->GetGameObject().GetComponent<TrailRenderer>()->Enabled());
    EXPECT_FALSE(bullet->GetDamageArea()->GetGameObject().GetComponent<SphereCollider>()->Enabled());
    // Now 1.5 s after firing, past the 1 s lifetime. The next step reaches 2.5 s, past the two
    // seconds counted from the hit at about 0.15 s.
    StepSeconds(1.0f);
    EXPECT_TRUE(object) << "the lifetime no longer applies";
    StepSeconds(1.0f);
    EXPECT_FALSE(object);
}

TEST_F(BulletTest, AnEnemyBulletPassesEnemyChipsByAndEndsWithItsLifetime) {
    game::ChopperBodyChip* chip = MakeTaggedChip({3.0f, 5.0f, 0.0f}, ChopperOwner::Enemy);
    game::BasicBullet* bullet = MakeBullet({0.0f, 5.0f, 0.0f}, ChopperOwner::Enemy);
    const Handle<GameObject> object(&bullet->GetGameObject());
    bullet->Fire(VECTOR3_RIGHT, 20.0f, 0.6f);
    // By now the bullet has flown about 10 units and is well past the chip at 3. The next 0.2 s
    // makes 0.7 s in all and outlasts the 0.6 s lifetime.
    StepSeconds(0.5f);
    EXPECT_FALSE(bullet->HasExploded());
    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth());
    StepSeconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(BulletTest, FireGivesTheThrustAsSpeedWhateverTheMass) {
    game::BasicBullet* bullet = MakeBullet({0.0f, 5.0f, 0.0f}, ChopperOwner::Player);
    // Were the thrust an impulse divided by the mass, the speed would be 12 / 7, about 1.7,
    // instead of 12.
    bullet->GetGameObject().GetComponent<Rigidbody>()->SetMass(7.0f);
    bullet->Fire(VECTOR3_UP, 12.0f, 4.0f);
    StepFrames(1);
    EXPECT_NEAR(bullet->GetGameObject().GetComponent<Rigidbody>()->Velocity().y, 12.0f, 0.01f);
}

}  // namespace
