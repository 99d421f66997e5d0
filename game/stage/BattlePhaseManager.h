#pragma once
// The level's row of arena segments and the progression through it. Setup lays out one
// segment per phase of the level along +X, each starting where the previous one ends,
// with the level's end after the last. Then the manager activates the current segment when
// the player starts; when its enemy dies it deactivates it, hands the player one of the
// enemy's weapons, opens the way on and moves the player's start point to the next
// segment, or after the last phase to the finish.

#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/GameObject.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/flow/ILevelStage.h"
#include "game/settings/LevelSetting.h"
#include "game/stage/PhaseChip.h"

namespace game {

class BuildPhaseWindow;
class PlayingWindowHandler;

class BattlePhaseManager final : public engine::Component,
                                 public IEventSubscribable<GameEventType>,
                                 public ILevelStage {
public:
    CHOPPER_COMPONENT(BattlePhaseManager)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_playerStartPointObj", _playerStartPointObj, engine::REQUIRED);
        Field(v, "_normalPhaseChipTemplates", _normalPhaseChipTemplates, engine::REQUIRED);
        Field(v, "_bossPhaseChipTemplates", _bossPhaseChipTemplates, engine::REQUIRED);
        Field(v, "_levelEndObj", _levelEndObj);
    }
    static constexpr float PHASE_START_DELAY = 0.1f;  // after a start button
    static constexpr float NEXT_PHASE_DELAY = 0.5f;   // after reaching the next start
    static constexpr float STOLEN_NOTICE_DELAY = 1.0f;

    void Awake() override;  // subscribes and finds the build and playing windows
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    // Lays out the segments of the level the save data's clear count selects and builds
    // the first enemy. A segment template is built when a level first draws it; one whose
    // root is not a PhaseChip is a ContentError then.
    void Setup() override;

    const std::vector<engine::Handle<PhaseChip>>& PhaseChips() const { return _phaseChips; }
    const LevelInfo* CurrentLevelSetting() const { return _currentLevelSetting; }

    static int32_t MaxPhaseIndex() { return _maxPhaseIndex; }
    static int32_t CurrentPhaseIndex() { return _currentPhaseIndex; }
    static bool IsLastPhase() { return _currentPhaseIndex == _maxPhaseIndex; }
    static void Reset();  // process reset only

private:
    PhaseChip* CurrentChip() const;
    PhaseChip* ChipAt(int32_t index) const;
    void StartPhase();
    void EndPhase();

    engine::Handle<engine::Transform> _playerStartPointObj;
    std::vector<engine::Handle<engine::TemplateAsset>> _normalPhaseChipTemplates;
    std::vector<engine::Handle<engine::TemplateAsset>> _bossPhaseChipTemplates;
    engine::Handle<engine::Transform>
        _levelEndObj;  // the enemy territory with the finish, after the last segment
    engine::Handle<BuildPhaseWindow> _buildPhaseWindow;
    engine::Handle<PlayingWindowHandler> _playingWindow;
    const LevelInfo* _currentLevelSetting = nullptr;
    std::vector<engine::Handle<PhaseChip>> _phaseChips;

    inline static int32_t _maxPhaseIndex = 2;
    inline static int32_t _currentPhaseIndex = 0;
};

}  // namespace game
