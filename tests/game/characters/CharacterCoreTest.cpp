// The player character: which template it builds, and how it goes through a level's
// events: the mat, the flights between segments, the finish, skins and death.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;
using game::GameEventType;
using game::InGameEvents;
using testing::ElementsAre;

// The character builds its chopper while the arena loads, so the seed, the tutorial flag and the
// saved skins are set before LoadArena. The tests then raise level events in the order of play and
// step time to watch the mat and the flights. Event order is checked through the shared log, and
// counts through Raised.
class CharacterCoreTest : public CombatantTest {
protected:
    ParticleSystem& Effect(const char* name) {
        return *Player().GetTransform().Find(name)->GetGameObject().GetComponent<ParticleSystem>();
    }
    // This finds the original mat under the player; the sliding copies are reached through Mats.
    GameObject& Mat() { return Player().GetTransform().Find("Mat")->GetGameObject(); }
    // Every object named "Mat" in the scene, copies included, hidden or not.
    std::vector<GameObject*> Mats() {
        // The order of the visit matters, because the tests pick copies by index. Both callbacks
        // return true so that the walk goes on through every root and child.
        std::vector<GameObject*> found;
        GetEngine().VisitSceneRoots([&](GameObject& root) {
            root.VisitHierarchy(true, [&](const GameObject& object) {
                if (object.Name().starts_with("Mat")) found.push_back(const_cast<GameObject*>(&object));
                return true;
            });
            return true;
        });
        return found;
    }
};

TEST_F(CharacterCoreTest, TheTutorialAlwaysBuildsTheFirstTemplateOtherLevelsAnyOfThem) {
    std::set<int> tutorial, later;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        for (const bool isTutorial : {true, false}) {
            // Seed and flag come before the load because the template is drawn during it. Twelve
            // seeds are enough for all three templates to turn up, and the sets drop repeats and
            // sort what is left.
            Random::InitState(seed);
            game::GameManager::SetIsTutorialLevel(isTutorial);
            LoadArena();
            ASSERT_NE(Player().Chopper(), nullptr);
            (isTutorial ? tutorial : later).insert(TemplateOf(*Player().Chopper()));
        }
    }
    EXPECT_THAT(tutorial, ElementsAre(0));
    EXPECT_THAT(later, ElementsAre(0, 1, 2));
}

TEST_F(CharacterCoreTest, TheChopperIsBuiltWithTheSavedSkinsBeforeTheStageLoads) {
    Data().SetCurrentCharSkinIndex(1);
    LoadArena();
    game::Chopper& chopper = *Player().Chopper();
    EXPECT_EQ(&chopper.GetTransform().Parent()->GetGameObject(), &Player().GetGameObject());
    EXPECT_TRUE(Approximately(chopper.GetTransform().LocalPosition(), VECTOR3_ZERO));
    EXPECT_EQ(chopper.Owner(), game::ChopperOwner::Player);
    const Transform& skins = *chopper.Cockpit()->GetTransform().Find("CharSkins");
    EXPECT_FALSE(skins.GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(skins.GetChild(1)->GetGameObject().ActiveSelf());
    // The skin must be in place before the chopper is announced, so listeners to ChopperGenerated
    // find it finished.
    EXPECT_THAT(_log->events, ElementsAre("CharSkinLoaded", "ChopperGenerated"));

    // The shop changes the pilot only, and says so again.
    Data().SetCurrentCharSkinIndex(0);
    // The body skin changes as well, yet the log must show no second ChopperGenerated: the shop
    // does not rebuild the chopper.
    Data().SetCurrentBodySkinIndex(3);
    _log->events.clear();
    InGameEvents::Trigger(GameEventType::SkinChanged);
    EXPECT_TRUE(skins.GetChild(0)->GetGameObject().ActiveSelf());
    // Depth-first: the character's answer reaches the log before the log hears the change.
    EXPECT_THAT(_log->events, ElementsAre("CharSkinLoaded", "SkinChanged"));
}

TEST_F(CharacterCoreTest, StartingSlidesTheMatAwayAndTheRebuildSlidesItBack) {
    LoadArena();
    InGameEvents::Trigger(GameEventType::StageLoaded);
    const Vector3 matPosition = Mat().GetTransform().Position();
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    EXPECT_FALSE(Player().Chopper()->Cockpit()->Rb()->IsKinematic()) << "the blocks became physical";
    EXPECT_FALSE(Mat().ActiveSelf());
    // The original is hidden and a copy does the sliding, so two mats exist from here on.
    ASSERT_EQ(Mats().size(), 2u);
    GameObject& away = *Mats()[1];
    EXPECT_EQ(away.GetTransform().Parent(), nullptr) << "the copy leaves the character behind";
    // The slide covers 40 units in 0.5 s at constant speed, so 0.25 s gives 20. The tolerance of
    // 1.5 allows for where the frames fall.
    StepSeconds(0.25f);
    EXPECT_NEAR(away.GetTransform().Position().x, matPosition.x - 20.0f, 1.5f) << "linear";
    StepSeconds(0.3f);
    EXPECT_NEAR(away.GetTransform().Position().x, matPosition.x - 40.0f, 1e-3f);
    EXPECT_FALSE(away.ActiveSelf());

    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
    EXPECT_TRUE(Player().Chopper()->Cockpit()->Rb()->IsKinematic()) << "editable again";
    // The first copy was hidden, not destroyed, so the count grows to three: the original, the
    // returning copy and the one that slid away.
    ASSERT_EQ(Mats().size(), 3u);
    GameObject& back = *Mats()[1];  // under the character, after the original
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_EQ(back.GetTransform().Parent(), &Player().GetTransform());
    StepFrames(1);
    // The returning copy starts 40 units to the left and after one frame has covered less than 5
    // of them. The original stays hidden until it arrives, so two mats never show at once.
    EXPECT_LT(back.GetTransform().LocalPosition().x, -35.0f);
    EXPECT_FALSE(Mat().ActiveSelf());
    StepSeconds(0.55f);
    EXPECT_FALSE(back.ActiveSelf());
    EXPECT_TRUE(Mat().ActiveSelf());
    EXPECT_NEAR(back.GetTransform().LocalPosition().x, 0.0f, 1e-3f);
}

TEST_F(CharacterCoreTest, AfterAPhaseThePlayerWaitsThenFliesToTheNextStartInThreeSeconds) {
    LoadArena();
    InGameEvents::Trigger(GameEventType::StageLoaded);
    EXPECT_TRUE(Approximately(Player().GetTransform().Position(), Vector3(12.0f, 2.0f, 0.0f)));
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    InGameEvents::Trigger(GameEventType::PhaseStarted);
    EXPECT_FALSE(Player().Chopper()->Cockpit()->IsInvincible());
    StepSeconds(1.0f);

    Transform& start = GameObject::FindWithTag("PlayerPhaseStartPos")->GetTransform();
    // The marker is moved before PhaseEnded is raised, so the flight can take its new place as the
    // target.
    start.SetPosition({40.0f, 2.0f, 0.0f});  // the stage moved it on to the next segment
    InGameEvents::Trigger(GameEventType::PhaseEnded);
    EXPECT_TRUE(Player().Chopper()->Cockpit()->IsInvincible());
    EXPECT_FALSE(Player().AllowUserInput());
    const float startX = Player().GetTransform().Position().x;
    // The steps add up to 1.45, 2.25, 2.9 and 3.05 s after the phase ended. They fall in the
    // pause, in the flight, just before the arrival and just after it.
    StepSeconds(1.45f);
    EXPECT_NEAR(Player().GetTransform().Position().x, startX, 0.5f) << "still pausing";
    EXPECT_FALSE(Effect("Wind").IsPlaying());
    StepSeconds(0.8f);
    EXPECT_TRUE(Effect("Wind").IsPlaying());
    EXPECT_GT(Player().GetTransform().Position().x, startX + 5.0f);
    // DeltaAngle gives the signed shortest turn, so a world angle of 340 degrees reads as -20 and
    // can be compared with -10.
    const float tilt = DeltaAngle(0.0f, Player().Chopper()->GetTransform().EulerAnglesWorld().z);
    EXPECT_LT(tilt, -10.0f) << "leaning into the flight";
    StepSeconds(0.65f);
    EXPECT_EQ(Raised(GameEventType::PlayerReachStartPos), 0) << "not before 3 s";
    StepSeconds(0.15f);
    EXPECT_EQ(Raised(GameEventType::PlayerReachStartPos), 1);
    EXPECT_NEAR(Player().GetTransform().Position().x, 40.0f, 1e-3f);
    EXPECT_FALSE(Effect("Wind").IsPlaying());
    EXPECT_FALSE(Effect("Confetti").IsPlaying());
    // The body is physical again for the next fight, whereas after the last phase it stays
    // kinematic.
    EXPECT_FALSE(PlayerBody().IsKinematic());
}

TEST_F(CharacterCoreTest, AfterTheLastPhaseThePlayerLandsAtTheFinishWithConfetti) {
    LoadArena();
    InGameEvents::Trigger(GameEventType::StageLoaded);
    // The last phase raises its own event, which leads to the finish event instead of
    // PlayerReachStartPos; 3.1 s is just past the three-second flight.
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    StepSeconds(3.1f);
    EXPECT_EQ(Raised(GameEventType::PlayerReachStartPos), 0);
    EXPECT_EQ(Raised(GameEventType::PlayerReachLevelFinishPos), 1);
    EXPECT_TRUE(Effect("Confetti").IsPlaying());
    EXPECT_TRUE(PlayerBody().IsKinematic());
}

}  // namespace
