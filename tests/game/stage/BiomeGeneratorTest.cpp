// The arena's look: the default biome at once, then the level's, fixed or drawn at random.
#include <gmock/gmock.h>

#include <array>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/RenderSettings.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/settings/GameSetting.h"
#include "game/stage/BiomeGenerator.h"
#include "support/EngineTest.h"

namespace {

using namespace game;

// Shares one small scene per test: settings first, then a generator over stand-alone environment
// objects, with the shown biome read back from which child is switched on.
class BiomeGeneratorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Settings have to be in place before SetFixedEnv writes to GameSetting::General() or a
        // test reads a fog colour from GameSetting::Biome().
        GameSetting::LoadSettings();
    }
    // A generator with one environment child per biome; its Awake applies the default.
    BiomeGenerator& MakeGenerator() {
        // The children are added in the order of the Biome values, because the tests compare a
        // child's index with the biome's number: Factory is child 3 and FactoryArena must show it.
        engine::GameObject* environments = engine::GameObject::Create("Environments");
        for (const char* name : {"Default", "Forest", "Evening", "Factory"})
            engine::GameObject::Create(name)->GetTransform().SetParent(&environments->GetTransform());
        engine::GameObject* object = engine::GameObject::Create("Biome");
        // Kept inactive while the component is added, so that Awake does not run before
        // _environments is set. Switching the object on below is what starts the generator.
        object->SetActive(false);
        auto* generator = object->AddComponent<BiomeGenerator>();
        chopper_test::SetReference(*generator, "_environments", &environments->GetTransform());
        object->SetActive(true);
        _environments = &environments->GetTransform();
        return *generator;
    }
    // Returns the index of the environment switched on, or -1 when none is. A second active child
    // fails the test but does not stop the loop, so the last active index is returned. ActiveSelf
    // is read, so only the child's own switch counts.
    int ActiveChild() const {
        int active = -1;
        for (int k = 0; k < _environments->ChildCount(); ++k) {
            if (!_environments->GetChild(k)->GetGameObject().ActiveSelf()) continue;
            EXPECT_EQ(active, -1) << "one environment set at a time";
            active = k;
        }
        return active;
    }
    // Writes the two private settings by field name, one visitor pass for each. The biome is
    // stored even when useFixed is false, which lets a test show that it is then ignored.
    static void SetFixedEnv(bool useFixed, Biome biome) {
        chopper_test::FieldSetter<bool> use("_useFixedEnv", useFixed);
        GameSetting::General()->VisitFields(use);
        chopper_test::FieldSetter<Biome> fixed("_fixedEnv", biome);
        GameSetting::General()->VisitFields(fixed);
    }
    // Filled in by MakeGenerator, or by a test that builds its own scene. ActiveChild reads
    // through it, so it must be set first.
    engine::Transform* _environments = nullptr;
};

TEST_F(BiomeGeneratorTest, TheDefaultBiomeIsShownFromCreationAndAFixedOneFromEveryStage) {
    // The fixed biome is set before the generator exists, so child 0 being shown afterwards proves
    // that creation uses the default and leaves the fixed choice to the stage load.
    SetFixedEnv(true, Biome::FactoryArena);
    MakeGenerator();
    EXPECT_EQ(ActiveChild(), 0);
    EXPECT_EQ(BiomeGenerator::CurrentBiome().Biome(), Biome::DefaultArena);
    EXPECT_EQ(engine::RenderSettings::FogColor(),
              GameSetting::Biome()->GetInfo(Biome::DefaultArena).FogColor());
    // Repeated loads show that the fixed biome does not wear off or alternate.
    for (int level = 0; level < 5; ++level) {
        InGameEvents::Trigger(GameEventType::StageLoaded);
        EXPECT_EQ(ActiveChild(), 3);
    }
    EXPECT_EQ(BiomeGenerator::CurrentBiome().Biome(), Biome::FactoryArena);
    EXPECT_EQ(engine::RenderSettings::FogColor(),
              GameSetting::Biome()->GetInfo(Biome::FactoryArena).FogColor());
    // One change at creation plus five stage loads makes 6. Applying the biome already shown still
    // raises the event, as the last four loads do.
    EXPECT_EQ(InGameEvents::RaiseCount(GameEventType::BiomeChanged), 6) << "one per application";
}

TEST_F(BiomeGeneratorTest, WithoutAFixedBiomeEachLoadDrawsAnyOfTheFourAlike) {
    // FactoryArena stays stored as the fixed biome while the switch is off, so a generator that
    // ignored the switch would put all 800 loads on child 3 and fail the spread below.
    SetFixedEnv(false, Biome::FactoryArena);
    MakeGenerator();
    std::array<int, 4> counts{};
    constexpr int LOADS = 800;
    for (int load = 0; load < LOADS; ++load) {
        InGameEvents::Trigger(GameEventType::StageLoaded);
        const int shown = ActiveChild();
        // Stops the test before -1 could be turned into a huge array index.
        ASSERT_GE(shown, 0);
        EXPECT_EQ(static_cast<int>(BiomeGenerator::CurrentBiome().Biome()), shown);
        ++counts[static_cast<size_t>(shown)];
    }
    for (int count : counts) {
        // An even draw gives 800 / 4 = 200 per biome, so each count must lie between 131 and 269.
        // The standard deviation is about 12, which makes a chance failure of an even draw very
        // unlikely.
        EXPECT_GT(count, LOADS / 4 - 70);
        EXPECT_LT(count, LOADS / 4 + 70);
    }
}

// The main scene names its environment sets as templates: only the biomes shown are built,
// each once, under Environments, and the one shown is the only one on.
class BiomeSetsTest : public BiomeGeneratorTest {
protected:
    // Points the engine at the shipped content, since the Stage/Biomes templates are loaded from
    // there.
    void ConfigureEngine(engine::EngineOptions& options) override {
        options.contentPath = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../../content";
    }
};

TEST_F(BiomeSetsTest, OnlyTheSetsOfBiomesShownAreBuiltEachOnce) {
    engine::GameObject* environments = engine::GameObject::Create("Environments");
    engine::GameObject* object = engine::GameObject::Create("Biome");
    object->SetActive(false);
    auto* generator = object->AddComponent<BiomeGenerator>();
    chopper_test::SetReference(*generator, "_environments", &environments->GetTransform());
    // Listed in the order of the Biome values, so that a biome's number finds its set. The field
    // takes plain engine objects, hence the base pointer type.
    std::vector<engine::Object*> sets;
    for (const char* biome : {"DefaultArena", "ForestArena", "EveningArena", "FactoryArena"})
        sets.push_back(engine::Resources::Load<engine::TemplateAsset>(std::string("Stage/Biomes/") + biome));
    ASSERT_TRUE(chopper_test::SetField(*generator, "_environmentSets", sets));
    object->SetActive(true);
    _environments = &environments->GetTransform();
    ASSERT_EQ(_environments->ChildCount(), 1) << "the default biome's set, at once";
    EXPECT_EQ(_environments->GetChild(0)->GetGameObject().Name(), "DefaultArena");

    const auto& biomes = *GameSetting::Biome();
    // Starting from the default's one child, EveningArena adds the second, then DefaultArena and
    // EveningArena are shown again from what exists. The count is therefore 2 after every step.
    for (const Biome shown : {Biome::EveningArena, Biome::DefaultArena, Biome::EveningArena}) {
        generator->ApplyBiome(biomes.GetInfo(shown));
        ASSERT_EQ(_environments->ChildCount(), 2) << "built once, then shown again";
        const std::string name(engine::EnumNames<Biome>::Get()[static_cast<size_t>(shown)]);
        // Compared by name because children here stand in the order they were built: EveningArena
        // is child 1, although its place in the list of sets is 2.
        EXPECT_EQ(_environments->GetChild(ActiveChild())->GetGameObject().Name(), name);
    }
    // Entry 1 is ForestArena, which is neither the default nor in the loop above.
    EXPECT_FALSE(static_cast<engine::TemplateAsset*>(sets[1])->IsBuilt()) << "never shown, never read";
}

}  // namespace
