// The shipped bullets against a shipped block: every strike that explodes a bullet hurts
// the block it struck, by the bullet's own damage, and the fight's tally says so.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "game/chopper/BasicBullet.h"
#include "game/chopper/ChopperBodyChip.h"
#include "game/chopper/CombatLog.h"
#include "game/core/TagName.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace engine;

class ShippedBulletTest : public testing_support::ShippedContentTest,
                          public ::testing::WithParamInterface<const char*> {
protected:
    game::ChopperBodyChip* MakeEnemyChip(const Vector3& position) {
        GameObject* object =
            Instantiate(*Resources::Load<GameObject>("Chopper/BodyChip"), position, QUATERNION_IDENTITY);
        auto* chip = object->GetComponent<game::ChopperBodyChip>();
        chip->SetOwner(game::ChopperOwner::Enemy);
        object->SetTag(std::string(game::TagName::ENEMY_BODY));
        chip->SetSkin(0);
        return chip;
    }
};

// Shots along the row at several heights and distances, so the strike falls at every
// point of a physics step and on every part of the block's face.
TEST_P(ShippedBulletTest, EveryStrikeOnAnEnemyBlockHurtsIt) {
    GameObject* source = Resources::Load<GameObject>(std::string("Bullets/") + GetParam());
    ASSERT_NE(source, nullptr);
    int strikes = 0;
    float x = 0.0f;
    for (const float height : {-0.4f, -0.2f, 0.0f, 0.15f, 0.35f}) {
        for (const float distance : {1.3f, 1.47f, 1.61f, 1.9f}) {
            x += 10.0f;
            game::ChopperBodyChip* chip = MakeEnemyChip({x + distance, 5.0f, 0.0f});
            GameObject* object = Instantiate(*source, {x, 5.0f + height, 0.0f}, QUATERNION_IDENTITY);
            auto* bullet = object->GetComponent<game::BasicBullet>();
            ASSERT_NE(bullet, nullptr);
            bullet->SetOwner(game::ChopperOwner::Player);
            const float damage = bullet->GetDamageArea()->Damage();
            ASSERT_GT(damage, 0.0f);
            bullet->Fire(VECTOR3_RIGHT, 14.0f, 4.0f);
            StepSeconds(0.4f);
            ASSERT_TRUE(bullet->HasExploded()) << "height " << height << ", distance " << distance;
            ++strikes;
            EXPECT_FLOAT_EQ(chip->CurrentHealth(), game::ChopperBodyChip::FullHealth() - damage)
                << "height " << height << ", distance " << distance;
        }
    }
    EXPECT_EQ(strikes, 20);
    const game::CombatTally& tally = game::CombatLog::Of(game::AttackerType::Player);
    EXPECT_EQ(tally.strikes, 20);
    EXPECT_EQ(tally.damagingStrikes, 20);
    EXPECT_EQ(tally.blockHits, 20);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedBulletTest, ::testing::Values("BasicBullet", "GatlingBullet"));

}  // namespace
