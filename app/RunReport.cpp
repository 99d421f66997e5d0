/*
 * Turns a run's summary into text: a JSON object built by hand for the report file, and one plain
 * line. FormatRunReport fills a fixed skeleton with the fragments its helpers return. Fights and
 * event counts are not part of the summary but are read from the game's global records during
 * formatting, so the text must be made while those still hold the run's data.
 */
#include "app/RunReport.h"

#include <fmt/format.h>

#include <fstream>

#include "game/core/InGameEvents.h"
#include "game/sandbox/FightReport.h"

namespace app {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string FormatTally(const game::CombatTally& tally) {
    std::string weapons;
    // The separator depends on what has been gathered so far, so the first weapon gets none and an
    // empty map gives an empty object.
    for (const auto& [weapon, damage] : tally.damageByWeapon)
        weapons += fmt::format("{}{}: {}", weapons.empty() ? "" : ", ", Quoted(weapon), damage);
    return fmt::format(
        "{{\"strikes\": {}, \"damagingStrikes\": {}, \"blockHits\": {}, \"blocksDestroyed\": {}, "
        "\"damageByWeapon\": {{{}}}}}",
        tally.strikes, tally.damagingStrikes, tally.blockHits, tally.blocksDestroyed, weapons);
}

std::string FormatSide(const game::FightSide& side) {
    return fmt::format(
        "{{\"blocks\": {}, \"blocksLost\": {}, \"maxTilt\": {:.1f}, \"maxOffPlane\": {:.2f}, \"weapons\": "
        "{}}}",
        side.blocks, side.blocksLost, side.maxTilt, side.maxOffPlane, FormatTally(side.tally));
}

// The sandbox's fights, when the run had any.
std::string FormatFights() {
    // The fragment starts with its own comma because it is appended after gameEvents. With no
    // fights it is empty, and the object stays valid JSON without the key.
    const auto& fights = game::FightReport::Fights();
    if (fights.empty()) return "";
    std::string out = ",\n  \"fights\": [";
    for (size_t i = 0; i < fights.size(); ++i) {
        const game::FightRecord& fight = fights[i];
        out += fmt::format(
            "{}\n    {{\"winner\": {}, \"seconds\": {:.2f}, \"killingWeapon\": {},\n     \"player\": {},\n   "
            "  "
            "\"enemy\": {},\n     \"hazards\": {}}}",
            i == 0 ? "" : ",", Quoted(fight.winner), fight.seconds, Quoted(fight.killingWeapon),
            FormatSide(fight.player), FormatSide(fight.enemy), FormatTally(fight.hazards));
    }
    return out + "\n  ]";
}

std::string FormatLevels(const std::vector<game::LevelResult>& levels) {
    if (levels.empty()) return "";
    std::string out = ",\n  \"levels\": [";
    for (size_t i = 0; i < levels.size(); ++i) {
        const game::LevelResult& level = levels[i];
        out += fmt::format(
            "{}\n    {{\"level\": {}, \"ended\": {}, \"cleared\": {}, \"phasesWon\": {}, \"gameSeconds\": "
            "{:.2f}}}",
            i == 0 ? "" : ",", level.level, level.ended, level.cleared, level.phasesWon, level.gameSeconds);
    }
    return out + "\n  ]";
}

// Every value of an event enumeration with its raise count, one a line.
template <class E>
std::string EventCounts() {
    // Walks the values from 0 to EVENT_COUNT - 1, so the enumeration must be contiguous from zero.
    // Names go out unescaped and must hold no quotes or backslashes.
    std::string counts;
    for (int value = 0; value < game::EVENT_COUNT<E>; ++value) {
        const auto eventType = static_cast<E>(value);
        counts += fmt::format("{}\n    \"{}\": {}", value == 0 ? "" : ",", game::EventName(eventType),
                              game::InGameEvents::RaiseCount(eventType));
    }
    return counts;
}

}  // namespace

std::string FormatRunReport(const RunSummary& summary) {
    return fmt::format(
        "{{\n  \"frames\": {},\n  \"gameSeconds\": {},\n  \"scene\": {},\n  \"screen\": [{}, {}],\n  "
        "\"seed\": {},\n"
        "  \"touches\": {{\"began\": {}, \"ended\": {}, \"cancelled\": {}}},\n"
        "  \"poseHash\": \"{}\", \"bodies\": {},\n"
        "  \"inputEvents\": {{{}\n  }},\n  \"gameEvents\": {{{}\n  }}{}{}\n}}\n",
        summary.frames, summary.gameSeconds, Quoted(summary.scene), summary.screenWidth, summary.screenHeight,
        summary.seed, summary.touches.began, summary.touches.ended, summary.touches.cancelled,
        summary.poses.Hex(), summary.poses.bodies, EventCounts<game::InputEventType>(),
        EventCounts<game::GameEventType>(), FormatFights(), FormatLevels(summary.levels));
}

// Closing before the check matters: buffered text may only reach the disk then, and a failed flush
// sets the fail state. A failed open is caught by the same check, as the stream then stays failed.
bool WriteRunReport(const std::string& path, const RunSummary& summary) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << FormatRunReport(summary);
    file.close();
    return !file.fail();
}

std::string FormatSummaryLine(const RunSummary& summary) {
    return fmt::format("chopper: {} frames, {:.2f} game seconds, last scene {}, deaths: player {}, enemy {}",
                       summary.frames, summary.gameSeconds, summary.scene,
                       game::InGameEvents::RaiseCount(game::GameEventType::PlayerDeath),
                       game::InGameEvents::RaiseCount(game::GameEventType::EnemyDeath));
}

}  // namespace app
