#pragma once
// What the weapons of a fight did, tallied per attacking side: bullet strikes on blocks of
// the other side and how many of them hurt the block they struck, block hits and damage
// per weapon, blocks destroyed, and the weapon whose area killed a pilot. The sandbox
// reports it; nothing in play reads it. Cleared by the process reset and by Reset().

#include <map>
#include <string>

#include "game/chopper/AttackerType.h"

namespace game {

struct CombatTally {
    int strikes = 0;          // bullets that exploded on a block of the other side
    int damagingStrikes = 0;  // of those, the ones whose area hurt the block they struck
    int blockHits = 0;        // times an area of this side hurt a block
    int blocksDestroyed = 0;
    std::map<std::string, float> damageByWeapon;  // block damage per weapon (area source)
};

class CombatLog {
public:
    static void Reset();
    static const CombatTally& Of(AttackerType attacker);

    static void RecordStrike(AttackerType attacker, bool didDamage);
    static void RecordBlockHit(AttackerType attacker, const std::string& weapon, float damage,
                               bool destroyed);
    static void RecordKill(const std::string& weapon);              // the first one of a fight counts
    static const std::string& KillingWeapon() { return Killer(); }  // empty while no pilot died

private:
    static std::string& Killer();
};

}  // namespace game
