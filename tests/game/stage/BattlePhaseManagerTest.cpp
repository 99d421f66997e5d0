// The progression through a level's segments, on the shipped segment templates: where
// they are laid, which enemy is shown, where the player's start point goes after each
// enemy's death, the last phase leading to the finish, and a death in a middle phase.
#include <gmock/gmock.h>

#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "game/stage/BattlePhaseManager.h"
#include "game/ui/BuildPhaseWindow.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using engine::Vector3;

// The fixture builds the small scene a BattlePhaseManager works with: a tagged player, start
// point, level end, finish and build window. Setup then picks a level by clear count and lays out
// its segments. Tests drive the phases only by triggering InGameEvents and stepping time, and
// judge the outcome by the segments' state, the start point's position, the stolen weapons and the
// number of times each event was raised. Delayed steps need StepSeconds; the rest must show as
// soon as Trigger returns.
class BattlePhaseManagerTest : public testing_support::EngineTest {
protected:
    void ConfigureEngine(engine::EngineOptions& options) override {
        options.contentPath = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../../content";
    }
    void SetUp() override {
        // The base comes first, because the settings and objects below need a running engine.
        EngineTest::SetUp();
        GameSetting::LoadSettings();
        engine::GameObject::Create("SaveDataManager")->AddComponent<SaveDataManager>();
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->SetTag(std::string(TagName::PLAYER));
        _finish = engine::GameObject::Create("Finish");
        _finish->SetTag(std::string(TagName::PLAYER_FINISH_POS));
        _start = &engine::GameObject::Create("Start")->GetTransform();
        _start->GetGameObject().SetTag(std::string(TagName::PLAYER_PHASE_START_POS));
        _levelEnd = &engine::GameObject::Create("LevelEnd")->GetTransform();
        _finish->GetTransform().SetParent(_levelEnd);
        // Set after the parent, so this is an offset from the level's end. When the manager moves
        // the end to x = 30, say, the finish goes along to x = 36.
        _finish->GetTransform().SetLocalPosition({6, 5, 0});
        engine::GameObject* window = engine::GameObject::Create("BuildPhaseWindow");
        window->SetTag(std::string(TagName::BUILD_PHASE_WINDOW));
        _buildWindow = window->AddComponent<BuildPhaseWindow>();
    }
    // The clear count is stored before the manager's Setup runs, because it decides which level's
    // phases are laid out. A count of 0 also marks the level as the tutorial.
    BattlePhaseManager& Setup(int32_t clearCount) {
        SaveDataManager::Instance()->Data().SetClearCount(clearCount);
        GameManager::SetIsTutorialLevel(clearCount == 0);
        engine::GameObject* object = engine::GameObject::Create("Stage");
        // The object stays inactive while its component is added and its fields are filled in, so
        // nothing that runs on activation meets an unset reference.
        object->SetActive(false);
        auto* manager = object->AddComponent<BattlePhaseManager>();
        using Templates = std::vector<engine::Object*>;
        // Fields are found by these strings, so the compiler will not notice when one is renamed
        // in BattlePhaseManager.
        chopper_test::SetReference(*manager, "_playerStartPointObj", _start);
        chopper_test::SetReference(*manager, "_levelEndObj", _levelEnd);
        const auto segment = [](const char* name) {
            return engine::Resources::Load<engine::TemplateAsset>(name);
        };
        chopper_test::SetField<Templates>(
            *manager, "_normalPhaseChipTemplates",
            {segment("Stage/Segments/Normal1"), segment("Stage/Segments/Normal2")});
        chopper_test::SetField<Templates>(*manager, "_bossPhaseChipTemplates",
                                          {segment("Stage/Segments/Boss1")});
        object->SetActive(true);
        manager->Setup();
        return *manager;
    }
    static PhaseChip& Chip(const BattlePhaseManager& manager, size_t i) {
        return *manager.PhaseChips().at(i);
    }
    static bool EnemyShown(const PhaseChip& chip) { return chip.Enemy()->GetGameObject().ActiveSelf(); }
    // A segment's active water damage area is taken as the sign that its fight is running.
    static bool Fighting(const PhaseChip& chip) { return chip.WaterDamageArea()->ActiveSelf(); }
    static int Raised(GameEventType e) { return InGameEvents::RaiseCount(e); }

    engine::Transform* _start = nullptr;
    engine::Transform* _levelEnd = nullptr;
    engine::GameObject* _finish = nullptr;
    BuildPhaseWindow* _buildWindow = nullptr;
};

// Returns the types by value, so a list taken before an enemy's death stays as it was whatever
// happens to the weapons afterwards.
std::vector<AttachmentType> WeaponsOf(const PhaseChip& chip) {
    std::vector<AttachmentType> types;
    for (const auto& weapon : chip.Enemy()->Chopper()->AttachedWeapons())
        types.push_back(weapon->AttachmentType());
    return types;
}

TEST_F(BattlePhaseManagerTest, SegmentsAreLaidEndToEndWithOnlyTheFirstEnemyBuilt) {
    const BattlePhaseManager& manager = Setup(3);  // the fourth level: three normal phases
    ASSERT_EQ(manager.PhaseChips().size(), 3u);
    // Each segment should begin where the previous one ends. Widths of 20, 20 and 30 would put
    // them at 0, 20 and 40, and the level's end at 70.
    float expectedX = 0.0f;
    for (size_t i = 0; i < 3; ++i) {
        const PhaseChip& chip = Chip(manager, i);
        EXPECT_NEAR(chip.GetTransform().Position().x, expectedX, 1e-4f) << "segment " << i;
        EXPECT_EQ(EnemyShown(chip), i == 0);
        EXPECT_EQ(chip.Enemy()->ChopperGenerated(), i == 0);
        EXPECT_FALSE(Fighting(chip));
        expectedX += chip.ChipWidth();
    }
    EXPECT_NEAR(_levelEnd->Position().x, expectedX, 1e-4f) << "the level's end after the last segment";
    EXPECT_EQ(_start->Position(), Chip(manager, 0).PlayerStartPos()->Position());
    EXPECT_EQ(BattlePhaseManager::MaxPhaseIndex(), 2);
    EXPECT_EQ(BattlePhaseManager::CurrentPhaseIndex(), 0);
    EXPECT_EQ(Raised(GameEventType::EnemyChopperGenerated), 1);
}

TEST_F(BattlePhaseManagerTest, ClearCountsPastTheLastLevelReplayTheLastOne) {
    const int32_t levels = static_cast<int32_t>(GameSetting::Level()->Settings().size());
    const auto& last = GameSetting::Level()->Settings().back().Phases();
    // Goes far past the end: with six levels the count is 46, and the last level must still be
    // chosen. The phases are compared one by one, so their order counts as well.
    const BattlePhaseManager& manager = Setup(levels + 40);
    ASSERT_EQ(manager.PhaseChips().size(), last.size());
    for (size_t i = 0; i < last.size(); ++i)
        EXPECT_EQ(Chip(manager, i).IsBossPhase(), last[i] == BattlePhaseType::Boss);
}

TEST_F(BattlePhaseManagerTest, EachEnemyDeathMovesTheStartOnAndTheLastLeadsToTheFinish) {
    const BattlePhaseManager& manager = Setup(3);
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    EXPECT_FALSE(Fighting(Chip(manager, 0))) << "0.1 s after the start button";
    // Steps just past the 0.1 s delay, so the fight must have begun by now.
    StepSeconds(0.15f);
    EXPECT_TRUE(Fighting(Chip(manager, 0)));
    EXPECT_EQ(Raised(GameEventType::PhaseStarted), 1);

    // Two rounds cover the moves from phase 0 to 1 and from 1 to 2. The last enemy's death takes
    // another path and is checked after the loop.
    for (int32_t phase = 0; phase < 2; ++phase) {
        const PhaseChip& done = Chip(manager, static_cast<size_t>(phase));
        const PhaseChip& next = Chip(manager, static_cast<size_t>(phase + 1));
        // Taken before the death is triggered, to compare the stolen weapon with what this enemy
        // carried while alive.
        const std::vector<AttachmentType> armed = WeaponsOf(done);
        ASSERT_FALSE(armed.empty()) << "collected when its blocks became physical";
        InGameEvents::Trigger(GameEventType::EnemyDeath);
        // Must be an ASSERT, since the next line calls back(), which is undefined on an empty
        // vector.
        ASSERT_EQ(_buildWindow->StolenWeapons().size(), static_cast<size_t>(phase + 1)) << "at once";
        EXPECT_THAT(armed, testing::Contains(_buildWindow->StolenWeapons().back()));
        EXPECT_EQ(BattlePhaseManager::CurrentPhaseIndex(), phase + 1);
        EXPECT_EQ(Raised(GameEventType::PhaseEnded), phase + 1);
        EXPECT_FALSE(Fighting(done));
        EXPECT_FALSE(done.Walls()->ActiveSelf());
        EXPECT_FALSE(next.Walls()->ActiveSelf()) << "the way on is open";
        EXPECT_TRUE(EnemyShown(next));
        EXPECT_EQ(_start->Position(), next.PlayerStartPos()->Position());

        InGameEvents::Trigger(GameEventType::PlayerReachStartPos);
        EXPECT_TRUE(next.Walls()->ActiveSelf()) << "closed behind the player at once";
        StepSeconds(0.6f);
        const bool last = phase + 1 == 2;
        EXPECT_EQ(BattlePhaseManager::IsLastPhase(), last);
        EXPECT_EQ(Fighting(next), !last) << "the last phase waits for the rebuild";
        // The counts are running totals. After the first round PhaseStarted is 0 + 2 = 2; after
        // the second it is still 2, because reaching the last start point raises
        // PlayerReachLastStartPos instead of starting the fight.
        EXPECT_EQ(Raised(GameEventType::PhaseStarted), last ? 2 : phase + 2);
        EXPECT_EQ(Raised(GameEventType::PlayerReachLastStartPos), last ? 1 : 0);
    }
    // The last phase starts only with this second press of the start button, which brings
    // PhaseStarted to 3.
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    StepSeconds(0.15f);
    EXPECT_EQ(Raised(GameEventType::PhaseStarted), 3);
    InGameEvents::Trigger(GameEventType::EnemyDeath);
    EXPECT_EQ(Raised(GameEventType::LastPhaseEnded), 1);
    EXPECT_EQ(Raised(GameEventType::PhaseEnded), 2) << "no phase end after the last";
    EXPECT_EQ(_buildWindow->StolenWeapons().size(), 2u) << "nothing stolen after the last phase";
    // The index stays on the last phase instead of moving to 3, which would lie outside the three
    // segments.
    EXPECT_EQ(BattlePhaseManager::CurrentPhaseIndex(), 2);
    EXPECT_EQ(_start->Position(), _finish->GetTransform().Position());
    EXPECT_FALSE(Fighting(Chip(manager, 2)));
}

TEST_F(BattlePhaseManagerTest, ADeathInAMiddlePhaseStopsOnlyThatSegmentAndNothingFollows) {
    const BattlePhaseManager& manager = Setup(3);
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    StepSeconds(0.15f);
    InGameEvents::Trigger(GameEventType::EnemyDeath);
    InGameEvents::Trigger(GameEventType::PlayerReachStartPos);
    StepSeconds(0.6f);
    ASSERT_TRUE(Fighting(Chip(manager, 1)));
    // Noted once the second fight is running, so that any later start shows as a difference.
    const int started = Raised(GameEventType::PhaseStarted);

    InGameEvents::Trigger(GameEventType::PlayerDeath);
    EXPECT_FALSE(Fighting(Chip(manager, 1)));
    EXPECT_TRUE(Chip(manager, 1).Walls()->ActiveSelf()) << "the walls stay as they were";
    EXPECT_FALSE(EnemyShown(Chip(manager, 2)));
    // Three seconds is well beyond the 0.15 s and 0.6 s that earlier steps needed, so a start
    // still pending after the player's death would have shown itself.
    StepSeconds(3.0f);
    EXPECT_EQ(Raised(GameEventType::PhaseStarted), started);
    // The single phase end belongs to the first enemy's death; the player's death must not add
    // another.
    EXPECT_EQ(Raised(GameEventType::PhaseEnded), 1);
    EXPECT_EQ(Raised(GameEventType::LastPhaseEnded), 0);
    EXPECT_EQ(BattlePhaseManager::CurrentPhaseIndex(), 1);
}

}  // namespace
