// The shipped stage content: every stage template loads and builds, and the biome records
// match the environment sets the scene shows by their index.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/settings/BiomeSetting.h"
#include "game/settings/LevelSetting.h"

namespace {

using namespace engine;

const std::string SHIPPED = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../../content";

// Works on a bare engine with the shipped content, without a scene, so a failure points to the
// content and not to gameplay.
class StageContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // State from an earlier test is cleared first, then the game's types are registered, and
        // only then is the engine built. Templates and records need those types when they load.
        ResetEngineProcessState();
        game::RegisterGameTypes(TypeRegistry::Instance());
        EngineOptions options;
        options.contentPath = SHIPPED;
        _engine = CreateEngine(options);
    }
    void TearDown() override { _engine.reset(); }
    std::unique_ptr<Engine> _engine;
};

TEST_F(StageContentTest, EveryStageTemplateBuilds) {
    const std::filesystem::path root = std::filesystem::path(SHIPPED) / "templates";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Stage")) {
        if (entry.path().extension() != ".json") continue;
        // The template's name is its path below the templates folder, without extension and with
        // forward slashes on every platform: templates/Stage/Biomes/ForestArena.json becomes
        // Stage/Biomes/ForestArena.
        std::string name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Instantiate(Resources::Database().LoadTemplate(name)));
        ++count;
    }
    // A lower bound, so that an empty or misplaced set of files cannot pass by checking nothing,
    // while new templates may be added freely.
    EXPECT_GE(count, 8);
}

TEST_F(StageContentTest, EachBiomeRowHasItsSkyAndItsEnvironmentSet) {
    const auto& biomes =
        dynamic_cast<game::BiomeSetting&>(Resources::Database().LoadRecord("BiomeSetting")).Biomes();
    // Asserted because the loop uses each row number as an index into the names of Biome.
    ASSERT_EQ(biomes.size(), 4u);
    for (size_t k = 0; k < biomes.size(); ++k) {
        // A biome's number serves as its row, so reordering the rows would give a level another
        // biome's look.
        EXPECT_EQ(static_cast<size_t>(biomes[k].Biome()), k)
            << "rows in the order of the environment children";
        EXPECT_NE(biomes[k].SkyBoxMat(), nullptr);
        // The set is found by the name of the enum value, so renaming a biome means renaming its
        // template too.
        const std::string set = "Stage/Biomes/" + std::string(EnumNames<game::Biome>::Get()[k]);
        EXPECT_NO_THROW(Resources::Database().LoadTemplate(set));
    }
}

}  // namespace
