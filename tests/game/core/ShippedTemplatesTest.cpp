// Every shipped template reads and checks cleanly. Scenes name many templates they build
// only when first used (the choppers an enemy may fly, the segments a level may draw), so
// a broken one would otherwise wait unseen for the rare level that draws it.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/EngineSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

using namespace engine;

TEST(ShippedTemplatesTest, EveryTemplateLoads) {
    const std::string shipped = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../../content";
    ResetEngineProcessState();
    game::RegisterGameTypes(TypeRegistry::Instance());
    EngineOptions options;
    options.contentPath = shipped;
    const std::unique_ptr<Engine> engine = CreateEngine(options);
    const std::filesystem::path root = std::filesystem::path(shipped) / "templates";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name =
            std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Resources::Database().LoadTemplate(name));
        ++count;
    }
    EXPECT_GE(count, 40);
}

}  // namespace
