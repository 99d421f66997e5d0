// The shipped layer matrix keeps every meeting the game's rules stand on: what hurts
// blocks and cockpits reaches them, bullets strike what they are fired at, and the
// player's pick-up sphere finds coins. A pair left out here silently ends a rule.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/core/LayerNo.h"
#include "support/game/ShippedContentTest.h"

namespace {

using game::LayerNo;

class ShippedLayersTest : public testing_support::ShippedContentTest {};

TEST_F(ShippedLayersTest, TheRulesMeetingsCollide) {
    const struct {
        int a;
        int b;
        const char* why;
    } meetings[] = {
        {LayerNo::DAMAGE_AREA, LayerNo::CHOPPER_BODY_CHIP, "damage areas hurt blocks"},
        {LayerNo::DAMAGE_AREA, LayerNo::COCKPIT, "damage areas kill pilots"},
        {LayerNo::BULLET, LayerNo::CHOPPER_BODY_CHIP, "bullets explode on blocks"},
        {LayerNo::BULLET, LayerNo::COCKPIT, "bullets explode on cockpits"},
        {LayerNo::BULLET, LayerNo::WEAPON, "weapons stop bullets"},
        {LayerNo::CHOPPER_BODY_CHIP, LayerNo::WEAPON, "saws and guns push blocks"},
        {LayerNo::CHOPPER_BODY_CHIP, LayerNo::CHOPPER_BODY_CHIP, "blocks push blocks"},
        {LayerNo::PLAYER, LayerNo::COIN, "the player picks up coins"},
    };
    for (const auto& meeting : meetings)
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(meeting.a, meeting.b)) << meeting.why;
}

}  // namespace
