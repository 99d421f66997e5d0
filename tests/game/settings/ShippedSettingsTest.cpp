// The settings the game ships with hold what the rest of the game expects of them.
#include <gtest/gtest.h>

#include <set>

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/chopper/IChopperWeapon.h"
#include "game/settings/GameSetting.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using namespace game;

// This test starts an engine on the shipped content and checks the loaded settings for level
// phases, weapon templates, biome order and skin counts. It uses no fixture, so it does the set-up
// itself, in order: process state is reset, game types are registered, the engine is created, and
// only then are the settings loaded. The engine stays alive until the last check.
TEST(ShippedSettingsTest, EveryRecordLoadsWithTheRowsTheGameExpects) {
    testing_support::ResetProcessState();
    game::RegisterGameTypes(engine::TypeRegistry::Instance());
    engine::EngineOptions options;
    options.contentPath = CHOPPER_SOURCE_CONTENT_DIR;
    // Declared before the engine, so that even when an ASSERT returns early the engine is
    // destroyed first and its data directory afterwards.
    const testing_support::TempDir data("chopper-settings");
    options.dataPath = data.Path();
    auto running = engine::CreateEngine(options);
    GameSetting::LoadSettings();

    const auto& levels = GameSetting::LevelProd()->Settings();
    ASSERT_GE(levels.size(), 6u);
    EXPECT_EQ(levels.front().Phases(), std::vector<BattlePhaseType>{BattlePhaseType::Normal});
    bool bossMix = false;
    for (const LevelInfo& level : levels) {
        // The set drops repeats: Normal, Normal, Boss gives a size of 2, while three Normal phases
        // give 1. One level with two kinds is enough.
        const std::set<BattlePhaseType> kinds(level.Phases().begin(), level.Phases().end());
        bossMix = bossMix || kinds.size() == 2;
    }
    EXPECT_TRUE(bossMix);

    std::set<AttachmentType> weapons;
    for (const AttachmentInfo& row : GameSetting::Attachment()->Attachments()) {
        // Types are gathered in a set, so two rows for the same weapon would count once towards
        // the five.
        weapons.insert(row.Type());
        EXPECT_NE(row.ButtonImage(), nullptr);
        ASSERT_NE(row.Template(), nullptr);
        const auto* weapon = row.Template()->GetComponent<IChopperWeapon>();
        ASSERT_NE(weapon, nullptr) << "the template's root carries the weapon";
        EXPECT_EQ(weapon->AttachmentType(), row.Type());
    }
    EXPECT_EQ(weapons.size(), 5u);

    const auto& biomes = GameSetting::Biome()->Biomes();
    ASSERT_EQ(biomes.size(), 4u);
    for (size_t i = 0; i < biomes.size(); ++i) {
        // A biome's enum value must equal its row index, so reordering either the rows or the enum
        // breaks this.
        EXPECT_EQ(static_cast<size_t>(biomes[i].Biome()), i) << "in the order of the environment children";
        ASSERT_NE(biomes[i].SkyBoxMat(), nullptr);
        EXPECT_EQ(biomes[i].SkyBoxMat()->Shader(), "Skybox/Gradient");
    }

    EXPECT_EQ(GameSetting::Skin()->CharSkins().size(), 6u);
    EXPECT_EQ(GameSetting::Skin()->BodySkins().size(), 3u);
    EXPECT_EQ(GameSetting::Skin()->CockpitSkins().size(), 2u);
    EXPECT_GT(GameSetting::Character()->BodyChipHealth(), 0.0f);

    running.reset();
}

}  // namespace
