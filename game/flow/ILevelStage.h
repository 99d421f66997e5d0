#pragma once
// The stage a level lays out once the player's chopper exists (the main scene's
// BattlePhaseManager). The level flow holds it by this face so it does not build on the
// stage folder, which builds on the flow's flags.

namespace game {

class ILevelStage {
public:
    virtual ~ILevelStage() = default;
    virtual void Setup() = 0;  // lays out the level's row of phase segments
};

}  // namespace game
