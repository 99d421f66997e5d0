// The chopper sandbox fight, run for real: it ends by itself with exactly one pilot down,
// the enemy having flown its own manoeuvres.
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

// Gives the first number written after the quoted name and a colon, or -1 when there is none,
// which keeps a missing entry apart from a count of 0. The name goes into the pattern unescaped,
// so it must hold no regex characters.
int EventCount(const std::string& report, const std::string& name) {
    std::smatch match;
    const std::regex pattern("\"" + name + "\": ([0-9]+)");
    return std::regex_search(report, match, pattern) ? std::stoi(match[1]) : -1;
}

TEST(ChopperSandbox, EveryFightEndsWithOneDeathAndQuits) {
    const testing_support::TempDir temp("chopper-sandbox");
    const std::string& dir = temp.Path();
    for (const char* seed : {"1", "7"}) {
        const std::string report = dir + "/report-" + seed + ".json";
        const std::string data = dir + "/data-" + seed;  // a log of this run alone
        const auto result = testing_support::RunChopper({"--headless", "--no-render", "--scene",
                                                         "ChopperSandbox", "--seed", seed, "--report", report,
                                                         "--data-dir", data, "--game-seconds", "240"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::ifstream file(report);
        std::stringstream stream;
        stream << file.rdbuf();
        const std::string text = stream.str();
        // One death with the other entry missing adds up to 1 + -1 = 0 and fails, so the report
        // has to list both events even when one is 0.
        const int deaths = EventCount(text, "PlayerDeath") + EventCount(text, "EnemyDeath");
        EXPECT_EQ(deaths, 1) << "seed " << seed << ": " << text;
        std::smatch seconds;
        ASSERT_TRUE(std::regex_search(text, seconds, std::regex("\"gameSeconds\": ([0-9.]+)")));
        // A run ended by the limit would report about 240 game seconds, so staying below 239 shows
        // that it ended earlier by itself.
        EXPECT_LT(std::stod(seconds[1]), 239.0) << "the driver quits after the death, not the time limit";
        std::ifstream log(data + "/chopper.log");
        std::stringstream logStream;
        logStream << log.rdbuf();
        const std::string logText = logStream.str();
        std::smatch moves;
        // Fatal because the captures are read next: after a failed search moves[1] would be empty
        // and std::stoi would throw.
        ASSERT_TRUE(std::regex_search(logText, moves, std::regex("the enemy made ([0-9]+) manoeuvres")))
            << logText;
        EXPECT_GE(std::stoi(moves[1]), 2) << "seed " << seed << ": the enemy flew its own moves";
        std::smatch fight;
        ASSERT_TRUE(std::regex_search(text, fight,
                                      std::regex("\"winner\": \"(Player|Enemy)\", \"seconds\": ([0-9.]+), "
                                                 "\"killingWeapon\": \"([A-Za-z]+)\"")))
            << text;
        // An enemy win must come with one PlayerDeath and a player win must not. Together with the
        // single death checked above, this ties the named winner to the pilot left flying.
        EXPECT_EQ(fight[1] == "Enemy", EventCount(text, "PlayerDeath") == 1) << text;
        // A duel, not a first-shot kill nor a slow grind, and blocks break off on the way.
        EXPECT_GT(std::stod(fight[2]), 10.0) << text;
        EXPECT_LT(std::stod(fight[2]), 45.0) << text;
        int lost = 0;
        for (const char* side : {"player", "enemy"}) {
            std::smatch tally;
            // The dot does not match a line break, so a side's block and strike counts must share
            // one line of the report, in this order.
            ASSERT_TRUE(std::regex_search(text, tally,
                                          std::regex(std::string("\"") + side +
                                                     "\": \\{\"blocks\": ([0-9]+), \"blocksLost\": ([0-9]+).*"
                                                     "\"strikes\": ([0-9]+), \"damagingStrikes\": ([0-9]+)")))
                << side << ": " << text;
            EXPECT_GT(std::stoi(tally[1]), 0);
            EXPECT_LE(std::stoi(tally[2]), std::stoi(tally[1]));
            // Compared as text, digit for digit.
            EXPECT_EQ(tally[3], tally[4]) << side << ": every strike hurts the block struck";
            lost += std::stoi(tally[2]);
        }
        // Losses are summed over both sides because one of them may come through whole; a fight in
        // which neither loses a block fails.
        EXPECT_GT(lost, 0) << text;
    }
}

}  // namespace
