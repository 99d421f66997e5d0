/*
 * Turns running event counts into per-level results by comparing, once a frame, each count with
 * the one it last saw. A stage load opens an entry, and later frames update the last entry until a
 * clear or death closes it.
 */
#include "game/autoplay/LevelLog.h"

#include "game/core/InGameEvents.h"
#include "game/save/SaveDataManager.h"

namespace game {

namespace {

// How often the event was raised since the last look, and the new count.
int Raised(GameEventType eventType, int& seen) {
    const int now = InGameEvents::RaiseCount(eventType);
    const int raised = now - seen;
    seen = now;
    return raised;
}

}  // namespace

void LevelLog::OnFrameEnd() {
    const double now = engine::Engine::Instance().GetTime().time;
    if (Raised(GameEventType::StageLoaded, _stagesLoaded) > 0) {
        SaveDataManager* save = SaveDataManager::Instance();
        LevelResult level;
        level.level = int64_t{save != nullptr ? save->Data().ClearCount() : 0} + 1;
        _results.push_back(level);
        _levelStart = now;
    }
    // All three counts are read before the early return, so events raised while no level is open
    // are used up and not credited to the next one.
    const int won = Raised(GameEventType::EnemyDeath, _enemyDeaths);
    const bool cleared = Raised(GameEventType::LastPhaseEnded, _lastPhasesEnded) > 0;
    const bool died = Raised(GameEventType::PlayerDeath, _playerDeaths) > 0;
    if (_results.empty() || _results.back().ended) return;
    LevelResult& level = _results.back();
    level.phasesWon += won;
    level.gameSeconds = now - _levelStart;
    if (!cleared && !died) return;
    level.ended = true;
    level.cleared = cleared;
    // A limit of 0 never matches, as the count is already at least 1 here.
    if (++_ended == _levelLimit) engine::Engine::Instance().RequestQuit();
}

}  // namespace game
