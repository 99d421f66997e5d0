// The settings catalog: variants, lookups and their fallbacks, level choice, bad records.
#include <gmock/gmock.h>

#include "engine/core/ContentError.h"
#include "game/settings/GameSetting.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing::HasSubstr;

using GameSettingTest = testing_support::EngineTest;

// These tests read the static GameSetting catalog before and after LoadSettings, then look up rows
// and levels in the loaded records. The engine fixture does not load the catalog by itself, so a
// test that needs rows calls LoadSettings first. Accessors without a suffix choose between the
// Prod and Creative records, while the suffixed ones name a record directly. Broken files are
// loaded one at a time through LoadSettingRecord, outside the catalog.
TEST_F(GameSettingTest, BeforeLoadingOnlyTheGeneralRecordIsAtHand) {
    EXPECT_EQ(GameSetting::Skin(), nullptr);
    EXPECT_EQ(GameSetting::Level(), nullptr);
    ASSERT_NE(GameSetting::General(), nullptr);
    EXPECT_EQ(GameSetting::GeneralProd(), nullptr) << "loaded afresh, not kept";
}

TEST_F(GameSettingTest, EveryRecordLoadsAndTheCreativeSwitchIsReadOnEveryAccess) {
    GameSetting::LoadSettings();
    // The records are of unrelated types, so each pointer is cast to const void* to fit in one
    // list.
    for (const void* record : {static_cast<const void*>(GameSetting::GeneralProd()),
                               static_cast<const void*>(GameSetting::LevelProd()),
                               static_cast<const void*>(GameSetting::LevelCreative()),
                               static_cast<const void*>(GameSetting::BiomeProd()),
                               static_cast<const void*>(GameSetting::AttachmentProd()),
                               static_cast<const void*>(GameSetting::CharacterProd()),
                               static_cast<const void*>(GameSetting::CharacterCreative()),
                               static_cast<const void*>(GameSetting::CountryProd()),
                               static_cast<const void*>(GameSetting::SkinProd()),
                               static_cast<const void*>(GameSetting::IncrementalsProd())}) {
        EXPECT_NE(record, nullptr);
    }
    EXPECT_EQ(GameSetting::Level(), GameSetting::LevelProd());
    EXPECT_EQ(GameSetting::Character(), GameSetting::CharacterProd());
    // The switch is flipped after loading and nothing is reloaded, so the accessors must choose
    // their variant at the time of each call.
    GameSetting::General()->SetIsCreative(true);
    EXPECT_EQ(GameSetting::Level(), GameSetting::LevelCreative());
    EXPECT_EQ(GameSetting::Character(), GameSetting::CharacterCreative());
    EXPECT_EQ(GameSetting::Skin(), GameSetting::SkinProd()) << "no creative variant";
    EXPECT_EQ(GameSetting::General()->FixedEnv(), Biome::ForestArena);
}

TEST_F(GameSettingTest, LookupsReturnTheFirstMatchOrElseTheFirstRow) {
    GameSetting::LoadSettings();
    const AttachmentSetting& attachments = *GameSetting::Attachment();
    EXPECT_EQ(attachments.GetInfo(AttachmentType::Saw).Type(), AttachmentType::Saw);
    // No row matches BasicGun here, so the lookup falls back to the first row, which is the
    // GatlingGun. Callers that need an exact match must check Type() themselves.
    EXPECT_EQ(attachments.GetInfo(AttachmentType::BasicGun).Type(), AttachmentType::GatlingGun);
    EXPECT_EQ(GameSetting::Biome()->GetInfo(Biome::EveningArena).Biome(), Biome::EveningArena);
    EXPECT_EQ(GameSetting::Incrementals()->GetInfo(UpgradeType::HorizontalMoveSpeed).UpgradeType(),
              UpgradeType::HorizontalMoveSpeed);
    const CountryInfo& country = GameSetting::Country()->GetRandomInfo();
    EXPECT_FALSE(country.PlayerBotInfo().empty());

    // The fallback needs a first row to return, so a setting without rows throws.
    EXPECT_THROW(AttachmentSetting().GetInfo(AttachmentType::Saw), std::out_of_range);
    EXPECT_THROW(CountrySetting().GetRandomInfo(), std::out_of_range);
}

TEST_F(GameSettingTest, ClearCountsPastTheLastLevelReplayIt) {
    GameSetting::LoadSettings();
    const LevelSetting& levels = *GameSetting::Level();
    ASSERT_EQ(levels.Settings().size(), 3u);
    // With three levels the index is the smaller of the clear count and 2, so counts 2, 3 and 10
    // all give index 2. Addresses are compared, which proves it is the same row and not an equal
    // copy.
    for (const auto& [clearCount, level] :
         std::vector<std::pair<int, size_t>>{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {10, 2}})
        EXPECT_EQ(&levels.LevelFor(clearCount), &levels.Settings()[level]) << clearCount;
}

TEST_F(GameSettingTest, ABrokenLevelListNamesTheFileAndTheField) {
    for (const auto& [name, expected] : std::vector<std::pair<std::string, std::string>>{
             {"BrokenLevelSetting",
              "BrokenLevelSetting.json: LevelSetting._settings[1]._phases: a level needs"},
             {"BadPhaseLevelSetting", "LevelSetting._settings[0]._phases[1]: names no value of its kind"},
             {"MisnamedLevelSetting",
              "settings/MisnamedLevelSetting.json: holds a CharacterSetting, not a LevelSetting"}}) {
        // The message has to be examined, so the exception is caught by hand. ADD_FAILURE does not
        // stop the test, so the remaining files are still tried after one loads by mistake.
        try {
            LoadSettingRecord<LevelSetting>(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(expected));
        }
    }
}

}  // namespace
