/*
 * Keeps the fight's tallies and the killing weapon's name in function-local statics, built on
 * first use, which the record calls fill and Reset empties.
 */
#include "game/chopper/CombatLog.h"

#include <array>

namespace game {

namespace {

std::array<CombatTally, 3>& Tallies() {
    static std::array<CombatTally, 3> tallies;
    return tallies;
}

// The enum value is the array index, so it must stay within 0 to 2.
CombatTally& Tally(AttackerType attacker) {
    return Tallies()[static_cast<size_t>(attacker)];
}

}  // namespace

std::string& CombatLog::Killer() {
    static std::string killer;
    return killer;
}

void CombatLog::Reset() {
    Tallies() = {};
    Killer().clear();
}

const CombatTally& CombatLog::Of(AttackerType attacker) {
    return Tally(attacker);
}

void CombatLog::RecordStrike(AttackerType attacker, bool didDamage) {
    CombatTally& tally = Tally(attacker);
    ++tally.strikes;
    if (didDamage) ++tally.damagingStrikes;
}

void CombatLog::RecordBlockHit(AttackerType attacker, const std::string& weapon, float damage,
                               bool destroyed) {
    CombatTally& tally = Tally(attacker);
    ++tally.blockHits;
    // A weapon's first hit creates its entry at zero; hits of 2 and 3 then total 5.
    tally.damageByWeapon[weapon] += damage;
    if (destroyed) ++tally.blocksDestroyed;
}

void CombatLog::RecordKill(const std::string& weapon) {
    if (Killer().empty()) Killer() = weapon;
}

}  // namespace game
