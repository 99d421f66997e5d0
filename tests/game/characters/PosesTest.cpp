// The pilots' end-of-level pose: a second after the finish or the player's death, taken
// by the player's current skin and by every enemy on show.
#include <gmock/gmock.h>

#include "game/characters/CharacterAnimation.h"
#include "game/characters/EnemyAnimation.h"
#include "game/core/InGameEvents.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;
using game::GameEventType;
using game::InGameEvents;

// Checks that the pilots' victory pose follows a game event by one second and reaches the right
// animators. The tests raise the event, step the clock, and read the pose flag straight from the
// skins under each cockpit. Comparing those skins with the current animator of the animation
// component shows which skin each combatant wears.
class PosesTest : public CombatantTest {
protected:
    // Find takes a path here, and its result is dereferenced unchecked, so a name that is not
    // under CharSkins crashes the test instead of failing it.
    Animator& PilotSkin(const game::Chopper& chopper, const char* name) {
        return *chopper.Cockpit()
                    ->GetTransform()
                    .Find(std::string("CharSkins/") + name)
                    ->GetGameObject()
                    .GetComponent<Animator>();
    }
};

TEST_F(PosesTest, TheVictoryPoseComesASecondLaterOnTheSkinWornNow) {
    LoadArena();
    game::Chopper& chopper = *Player().Chopper();
    // The index must change before the event is raised, because the current animator is compared
    // straight after it, with no frame between.
    Data().SetCurrentCharSkinIndex(1);
    InGameEvents::Trigger(GameEventType::SkinChanged);
    EXPECT_EQ(Player().GetGameObject().GetComponent<game::CharacterAnimation>()->CurrentAnimator(),
              &PilotSkin(chopper, "Punk"));

    InGameEvents::Trigger(GameEventType::PlayerReachLevelFinishPos);
    StepSeconds(0.9f);
    EXPECT_FALSE(PilotSkin(chopper, "Punk").GetBool("SittingVictory"));
    // 0.9 s and then 1.1 s after the event bracket the one-second delay from both sides.
    StepSeconds(0.2f);
    EXPECT_TRUE(PilotSkin(chopper, "Punk").GetBool("SittingVictory"));
    EXPECT_FALSE(PilotSkin(chopper, "Pilot").GetBool("SittingVictory")) << "the skin taken off stays seated";
}

TEST_F(PosesTest, ThePlayersDeathMakesBothPilotsCheerASecondLater) {
    LoadArena();
    ShowEnemy();
    StepFrames(1);  // the shown enemy finds its pilot before its first frame
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    StepSeconds(1.1f);
    EXPECT_TRUE(PilotSkin(*Player().Chopper(), "Pilot").GetBool("SittingVictory"));
    const Animator* enemyPilot =
        Enemy().GetGameObject().GetComponent<game::EnemyAnimation>()->CurrentAnimator();
    ASSERT_EQ(enemyPilot, &PilotSkin(*Enemy().Chopper(), "Punk"));
    EXPECT_TRUE(enemyPilot->GetBool("SittingVictory"));
}

}  // namespace
