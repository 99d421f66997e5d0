/*
 * Checks who may hurt whom and how a colour follows health, through plain function calls that need
 * no engine. The first test goes through every pairing of the three attackers with the two owners;
 * the second samples the tint at full, half and zero health.
 */
#include <gtest/gtest.h>

#include "game/chopper/AttackerType.h"
#include "game/chopper/DamageTint.h"

namespace {

using game::AttackerType;
using game::ChopperOwner;

TEST(DamageRules, EachSideIsHurtByTheOtherAndByNeutralHazardsOnly) {
    struct Case {
        AttackerType attacker;
        ChopperOwner target;
        bool hurts;
    };
    const Case cases[] = {
        {AttackerType::Player, ChopperOwner::Player, false},
        {AttackerType::Enemy, ChopperOwner::Player, true},
        {AttackerType::Neutral, ChopperOwner::Player, true},
        {AttackerType::Player, ChopperOwner::Enemy, true},
        {AttackerType::Enemy, ChopperOwner::Enemy, false},
        {AttackerType::Neutral, ChopperOwner::Enemy, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::IsHostile(c.attacker, c.target), c.hurts)
            << "attacker " << static_cast<int>(c.attacker) << " target " << static_cast<int>(c.target);
    }
    EXPECT_EQ(game::AttackerOf(ChopperOwner::Player), AttackerType::Player);
    EXPECT_EQ(game::AttackerOf(ChopperOwner::Enemy), AttackerType::Enemy);
}

TEST(DamageTint, BlendsFromTheOwnColourToLightGreyAsHealthFalls) {
    const engine::Color own{0.24f, 0.545f, 1.0f, 1.0f};
    const engine::Color full = game::DamageTint(own, 3.0f, 3.0f);
    EXPECT_NEAR(full.r, own.r, 1e-6f);
    EXPECT_NEAR(full.g, own.g, 1e-6f);
    EXPECT_NEAR(full.b, own.b, 1e-6f);
    EXPECT_FLOAT_EQ(full.a, 1.0f);

    // At half health the tint lies midway between the own colour and grey 0.8: red is 0.8 - 0.5 *
    // (0.8 - 0.24) = 0.52, and blue is halfway from 1.0 to 0.8.
    const engine::Color half = game::DamageTint(own, 1.5f, 3.0f);
    EXPECT_NEAR(half.r, 0.8f - 0.5f * (0.8f - own.r), 1e-6f);
    EXPECT_NEAR(half.b, 0.9f, 1e-6f);

    const engine::Color dead = game::DamageTint(own, 0.0f, 3.0f);
    // The shade halves the colour channels, 0.8 to 0.4, but not alpha, which is why the loop stops
    // at three.
    const engine::Color shade = game::DamageShade(dead);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(dead[channel], 0.8f, 1e-6f);
        EXPECT_NEAR(shade[channel], 0.4f, 1e-6f);
    }
    EXPECT_FLOAT_EQ(shade.a, 1.0f);
}

}  // namespace
