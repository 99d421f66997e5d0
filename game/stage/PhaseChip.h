#pragma once
// One arena segment of the stage: its enemy, the walls that close it while it is played,
// the water damage area that is live only while it is active, its shields (told when the
// segment starts and stops, though they act through their own colliders all the time), and
// where the player starts in it. Its width is the distance between its two ends.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/characters/EnemyCore.h"
#include "game/chopper/ShieldObject.h"

namespace game {

class PhaseChip final : public engine::Component {
public:
    CHOPPER_COMPONENT(PhaseChip)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_enemy", _enemy);
        Field(v, "_walls", _walls);
        Field(v, "_leftWall", _leftWall);
        Field(v, "_rightWall", _rightWall);
        Field(v, "_waterDamageArea", _waterDamageArea);
        Field(v, "_playerStartPos", _playerStartPos, engine::REQUIRED);
        Field(v, "_shields", _shields);
    }

    // Shows or hides the enemy; showing builds its chopper the first time.
    void SetObjectsVisible(bool isEnabled);
    void SetWallEnabled(bool isEnabled);
    // Water damage on or off, the shields told, and the enemy fighting or stopped.
    void SetActivate(bool isActivate);

    bool IsBossPhase() const { return _isBossPhase; }
    void SetIsBossPhase(bool isBoss) { _isBossPhase = isBoss; }
    float ChipWidth() const;
    EnemyCore* Enemy() const { return _enemy.Get(); }
    engine::Transform* PlayerStartPos() const { return _playerStartPos.Get(); }
    engine::GameObject* Walls() const { return _walls.Get(); }
    engine::GameObject* WaterDamageArea() const { return _waterDamageArea.Get(); }
    const std::vector<engine::Handle<ShieldObject>>& Shields() const { return _shields; }

private:
    engine::Handle<EnemyCore> _enemy;
    engine::Handle<engine::GameObject> _walls;
    engine::Handle<engine::Transform> _leftWall;
    engine::Handle<engine::Transform> _rightWall;
    engine::Handle<engine::GameObject> _waterDamageArea;
    engine::Handle<engine::Transform> _playerStartPos;
    std::vector<engine::Handle<ShieldObject>> _shields;
    bool _isBossPhase = false;
};

}  // namespace game
