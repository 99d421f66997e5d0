// Localisation, haptics, analytics, quality levels and what the machine reports.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/ContentError.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/SystemInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

using ServicesTest = testing_support::EngineTest;

// Lookup goes from the current language to English and then to the key itself. With French set,
// "Generic/Level" gives "Niveau", "Generic/Retry" has no French entry and gives the English
// "Retry", and "No/Such" comes back unchanged.
TEST_F(ServicesTest, TermsFollowTheCurrentLanguageAndFallBackToEnglishThenTheKey) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_THAT(Localization::Languages(), ElementsAre("English", "French", "German"));
    EXPECT_EQ(Localization::GetTerm("Generic/Level"), "Level");

    EXPECT_TRUE(Localization::SetCurrentLanguage("French"));
    EXPECT_EQ(Localization::GetTerm("Generic/Level"), "Niveau");
    EXPECT_EQ(Localization::GetTerm("Generic/Retry"), "Retry");
    EXPECT_EQ(Localization::GetTerm("No/Such"), "No/Such");
    // HasTerm answers for the current language alone, so it is false here even though GetTerm has
    // just found text through the fallback.
    EXPECT_FALSE(Localization::HasTerm("Generic/Retry"));

    // An unknown language is refused with false and leaves the earlier choice in force, so a bad
    // setting cannot blank the texts.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

// The German content has a number where this term's text belongs. Choosing the language sits
// outside the try block, so it has to succeed: the error may surface only when the term is looked
// up.
TEST_F(ServicesTest, ABrokenTermTableNamesTheFileAndTheTerm) {
    Localization::SetCurrentLanguage("German");
    try {
        Localization::GetTerm("Generic/Level");
        // Reached only if the lookup returns normally; without it, a missing exception would let
        // the test pass.
        ADD_FAILURE() << "a number passed as a term";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("German.json: _terms.Generic/Level: expected text"));
    }
}

// Five effects are requested and four recorded. The heavy impact falls in the disabled stretch and
// is dropped for good, not queued until the switch is back on, while the vibration in the same
// stretch goes through.
TEST_F(ServicesTest, ImpactsAreRecordedOnlyWhileTheSwitchIsOnButVibrationAlways) {
    Haptics::LightImpact();
    Haptics::SetEnabled(false);
    Haptics::HeavyImpact();
    Haptics::Vibrate();
    Haptics::SetEnabled(true);
    Haptics::MediumImpact();
    Haptics::SuccessImpact();
    EXPECT_THAT(Haptics::Played(), ElementsAre(HapticKind::Light, HapticKind::Vibration, HapticKind::Medium,
                                               HapticKind::Success));
    Haptics::ClearPlayed();
    EXPECT_TRUE(Haptics::Played().empty());
}

// The order of arguments in the file is the order given to Send, not alphabetical, and each value
// keeps its JSON type: a bare true, a quoted "1", and 0.0 with its decimal point.
TEST_F(ServicesTest, EachReportIsOneJsonLineInTheDataFolder) {
    Analytics::Send({"GameStarted", {{"level", std::string("1")}}});
    Analytics::Send(
        {"GameFinished", {{"levelComplete", true}, {"score", 0.0f}, {"level", std::string("1")}}});
    ASSERT_EQ(Analytics::Sent().size(), 2u);

    // The file is read without stepping a frame first, so both reports must already have been
    // written out by now.
    std::ifstream in(DataPath() + "/analytics.jsonl");
    std::string first, second, rest;
    std::getline(in, first);
    std::getline(in, second);
    // A third read has to fail, which proves there are exactly two lines. A newline after the last
    // report does no harm, because getline finds no characters after it.
    EXPECT_FALSE(std::getline(in, rest));
    EXPECT_EQ(first, R"({"name":"GameStarted","arguments":{"level":"1"}})");
    EXPECT_EQ(second,
              R"({"name":"GameFinished","arguments":{"levelComplete":true,"score":0.0,"level":"1"}})");
}

// Levels are indexes into the names, so the initial 1 is "Medium". With three levels the valid
// range is 0 to 2: a request for 9 lands on 2 and one for -1 lands on 0.
TEST_F(ServicesTest, QualityLevelsComeFromContentAndClampToThem) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_THAT(QualitySettings::Names(), ElementsAre("Low", "Medium", "High"));
    EXPECT_EQ(QualitySettings::Current().antiAliasing, 2);
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::Current().maxParticles, 6);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

// Processor, memory and model differ between machines, so they are only checked for being present
// and positive. The last check holds only where the platform reports itself as Linux.
TEST_F(ServicesTest, TheMachineDescribesItselfAndTheGraphicsDeviceUntilARendererSaysOtherwise) {
    EXPECT_FALSE(SystemInfo::ProcessorType().empty());
    EXPECT_GE(SystemInfo::ProcessorCount(), 1);
    EXPECT_GT(SystemInfo::SystemMemoryMb(), 0);
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    EXPECT_EQ(SystemInfo::GraphicsDeviceName(), "Null Device");
    // Stands in for a renderer announcing its device; the shader level read back next is the
    // fourth value given here.
    SystemInfo::SetGraphics({4318, "Test GPU", true, 50, 4096});
    EXPECT_EQ(SystemInfo::GraphicsShaderLevel(), 50);
    EXPECT_FALSE(Platform::IsMobile());
    EXPECT_EQ(Platform::Current(), RuntimePlatform::LinuxPlayer);
}

}  // namespace
