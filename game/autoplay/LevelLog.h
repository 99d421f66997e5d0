#pragma once
// What each level of a run came to, read off the game's events: the level number shown to
// the player, whether it was cleared, how many phases were won and how long it took in
// game time, from the stage being laid out to the clear or the pilot's death. A level left
// another way (the reload button) stays unended. With a level limit, the run quits through
// the engine's normal quit (so the quit save runs) once that many levels have ended.

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

struct LevelResult {
    int64_t level = 0;  // as shown: levels cleared before it, plus one
    bool ended = false;
    bool cleared = false;
    int phasesWon = 0;
    double gameSeconds = 0.0;
};

class LevelLog final : public engine::IEngineSystem {
public:
    void SetLevelLimit(int64_t levels) { _levelLimit = levels; }  // 0: no limit
    void OnFrameEnd() override;

    const std::vector<LevelResult>& Results() const { return _results; }  // in the order played
    int64_t EndedLevels() const { return _ended; }

private:
    int _stagesLoaded = 0;
    int _enemyDeaths = 0;
    int _playerDeaths = 0;
    int _lastPhasesEnded = 0;
    double _levelStart = 0.0;
    std::vector<LevelResult> _results;
    int64_t _ended = 0;
    int64_t _levelLimit = 0;
};

}  // namespace game
