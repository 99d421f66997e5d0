#pragma once
// The fights the chopper sandbox ran, for the run report (--report): who won, after how
// long, what each side's weapons did and which weapon killed. Cleared by the process reset.

#include <string>
#include <vector>

#include "game/chopper/Chopper.h"
#include "game/chopper/CombatLog.h"

namespace game {

struct FightSide {
    int blocks = 0;            // blocks the chopper was built with
    int blocksLost = 0;        // destroyed by the end of the fight
    float maxTilt = 0.0f;      // degrees the cockpit leaned from upright, at most
    float maxOffPlane = 0.0f;  // farthest a held block or the cockpit left the fight's plane
    CombatTally tally;         // what this side's weapons did
};

struct FightRecord {
    std::string winner;  // "Player" or "Enemy"
    double seconds = 0.0;
    FightSide player;
    FightSide enemy;
    CombatTally hazards;        // neutral areas (the water)
    std::string killingWeapon;  // weapon kind, or the hazard's name
};

class FightReport {
public:
    // One side's blocks and what its weapons did, as the fight stands now.
    static FightSide SideOf(const Chopper* chopper, AttackerType attacker);
    // Raises the records of how far the chopper leaned and left the fight's plane.
    static void Watch(const Chopper* chopper, float& maxTilt, float& maxOffPlane);
    static void Add(FightRecord record) { Records().push_back(std::move(record)); }
    static const std::vector<FightRecord>& Fights() { return Records(); }
    static void Reset() { Records().clear(); }

private:
    static std::vector<FightRecord>& Records() {
        static std::vector<FightRecord> records;
        return records;
    }
};

}  // namespace game
