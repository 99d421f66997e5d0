// The enemy: which template it builds, how many of its weapon mounts it arms, and how it
// starts, stops and outlives the player.
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/Random.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;
using game::GameEventType;
using game::InGameEvents;
using testing::ElementsAre;
using testing::HasSubstr;

// The enemy builds its chopper when ShowEnemy is called, not while the arena loads, so the tests
// seed the generator between the two. From there they follow it from preview through StartAction
// to StopAction or the player's death. Templates and armed mounts are compared across seeds and
// clear counts to separate what is drawn from what is fixed.
class EnemyCoreTest : public CombatantTest {
protected:
    // The names of the armed mounts, in their authored order.
    std::vector<std::string> ArmedMounts() {
        std::vector<std::string> armed;
        const Transform& weapons = *Enemy().Chopper()->GetTransform().Find("Weapons");
        // A mount counts as armed when its object is active. Walking the children in order makes
        // two equal selections compare equal, whatever order they were drawn in.
        for (const Transform* mount : weapons.Children()) {
            if (mount->GetGameObject().ActiveSelf()) armed.push_back(mount->GetGameObject().Name());
        }
        return armed;
    }
};

TEST_F(EnemyCoreTest, NormalEnemiesSkipTheTutorialsTemplateOutsideTheTutorial) {
    std::set<int> tutorial, later;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        for (const bool isTutorial : {true, false}) {
            LoadArena();
            // Seeding after the load keeps any draws made during it from shifting the enemy's own.
            Random::InitState(seed);
            game::GameManager::SetIsTutorialLevel(isTutorial);
            ShowEnemy(false);
            (isTutorial ? tutorial : later).insert(TemplateOf(*Enemy().Chopper()));
        }
    }
    EXPECT_THAT(tutorial, ElementsAre(0));
    // Template 0 is kept for the tutorial, so twelve seeds may only ever give 1 and 2.
    EXPECT_THAT(later, ElementsAre(1, 2));
}

TEST_F(EnemyCoreTest, BossesFollowTheClearCountInACycle) {
    std::vector<int> taken;
    // The boss index is 1 plus the clear count modulo 2: counts 0 to 3 give 1, 2, 1, 2. The
    // repeated 3 shows that fighting again without a clear brings the same boss back.
    for (const int clearCount : {0, 1, 2, 3, 3}) {
        Data().SetClearCount(clearCount);
        LoadArena();
        ShowEnemy(true);
        taken.push_back(TemplateOf(*Enemy().Chopper()));
    }
    EXPECT_THAT(taken, ElementsAre(1, 2, 1, 2, 2));
}

TEST_F(EnemyCoreTest, ABossArmsFourMountsANormalEnemyTwoDrawnFromTheSeed) {
    struct Case {
        bool isBoss;
        int clearCount;  // picks the boss template: 0 has five mounts, 1 has three
        size_t armed;
    };
    // A boss arms four mounts or as many as it has: four of five for clear count 0, all three for
    // clear count 1. A normal enemy arms two.
    for (const Case& c : {Case{false, 1, 2}, Case{true, 0, 4}, Case{true, 1, 3}}) {
        std::set<std::vector<std::string>> subsets;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Data().SetClearCount(c.clearCount);
            LoadArena();
            Random::InitState(seed);
            ShowEnemy(c.isBoss);
            const std::vector<std::string> armed = ArmedMounts();
            EXPECT_EQ(armed.size(), c.armed) << "boss " << c.isBoss << ", seed " << seed;
            subsets.insert(armed);

            // The whole setup is repeated with the same seed, so the second enemy must arrive at
            // the same mounts.
            LoadArena();
            Random::InitState(seed);
            ShowEnemy(c.isBoss);
            EXPECT_EQ(ArmedMounts(), armed) << "the same seed arms the same mounts";
        }
        // Three mounts out of three leave a single possible selection, so that case only needs
        // one. The others must show at least two different selections over eight seeds.
        EXPECT_GT(subsets.size(), c.armed == 3 ? 0u : 1u) << "the draw varies with the seed";
    }
}

TEST_F(EnemyCoreTest, TheChopperIsBuiltOnceInPreviewUntilTheFightStarts) {
    LoadArena();
    EXPECT_EQ(Enemy().Chopper(), nullptr);
    ShowEnemy(false);
    game::Chopper* chopper = Enemy().Chopper();
    ASSERT_NE(chopper, nullptr);
    EXPECT_TRUE(Enemy().ChopperGenerated());
    EXPECT_EQ(chopper->Owner(), game::ChopperOwner::Enemy);
    EXPECT_EQ(&chopper->GetTransform().Parent()->GetGameObject(), &Enemy().GetGameObject());
    EXPECT_TRUE(chopper->Cockpit()->Rb()->IsKinematic());
    EXPECT_TRUE(chopper->Cockpit()->IsInvincible()) << "a player flying past cannot win its phase early";
    EXPECT_TRUE(chopper->Cockpit()->GetTransform().Find("CharSkins/Punk")->GetGameObject().ActiveSelf());

    ShowEnemy(false);  // the segment shown again
    // Showing the segment again must keep the same chopper object; a rebuild would show as a new
    // address, a second child or a second event.
    EXPECT_EQ(Enemy().Chopper(), chopper);
    EXPECT_EQ(Enemy().GetGameObject().GetComponentsInChildren<game::Chopper>().size(), 1u);
    EXPECT_EQ(Raised(GameEventType::EnemyChopperGenerated), 1);

    auto* movement = Enemy().GetGameObject().GetComponent<game::EnemyMovement>();
    Enemy().StartAction();
    EXPECT_FALSE(chopper->Cockpit()->Rb()->IsKinematic());
    EXPECT_FALSE(chopper->Cockpit()->IsInvincible());
    EXPECT_TRUE(movement->IsSelectingActions());
    Enemy().StopAction();
    EXPECT_FALSE(movement->IsSelectingActions());
}

TEST_F(EnemyCoreTest, AfterThePlayersDeathTheEnemyNeitherManoeuvresNorDies) {
    LoadArena();
    ShowEnemy(false);
    Enemy().StartAction();
    auto* movement = Enemy().GetGameObject().GetComponent<game::EnemyMovement>();
    // This is checked before the death so that the invincibility seen afterwards must come from
    // the event.
    EXPECT_FALSE(Enemy().Chopper()->Cockpit()->IsInvincible());
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    EXPECT_TRUE(Enemy().Chopper()->Cockpit()->IsInvincible());
    EXPECT_FALSE(movement->IsSelectingActions());
    // Five more seconds give a delayed choice of action the time to show up.
    StepSeconds(5.0f);
    EXPECT_FALSE(movement->IsSelectingActions());
}

TEST_F(EnemyCoreTest, ANormalListWithoutASecondTemplateIsRefusedAtLoad) {
    try {
        // The load itself must throw; reaching the line after it means the content was accepted.
        Resources::Load<GameObject>("Characters/OneNormalEnemy");
        ADD_FAILURE() << "an enemy that can only fight the tutorial loaded";
    } catch (const ContentError& error) {
        // The message has to lead the content author to the file, the object, the component and
        // the field. Two templates are the minimum because normal enemies skip the first one
        // outside the tutorial.
        EXPECT_THAT(error.what(), HasSubstr("OneNormalEnemy.json: Enemy [EnemyCore]._chopperBodies"));
        EXPECT_THAT(error.what(), HasSubstr("at least 2 templates"));
    }
}

}  // namespace
