/*
 * Switches one segment's parts for BattlePhaseManager, skipping those not assigned.
 */
#include "game/stage/PhaseChip.h"

#include <cmath>

namespace game {

void PhaseChip::SetObjectsVisible(bool isEnabled) {
    if (!_enemy) return;
    _enemy->GetGameObject().SetActive(isEnabled);
    // The object is activated before its setup runs, and the boss flag must be set by then.
    if (isEnabled) _enemy->StartSetup(_isBossPhase);
}

void PhaseChip::SetWallEnabled(bool isEnabled) {
    if (_walls) _walls->SetActive(isEnabled);
}

void PhaseChip::SetActivate(bool isActivate) {
    if (_waterDamageArea) _waterDamageArea->SetActive(isActivate);
    for (const auto& shield : _shields) {
        if (shield) shield->SetEnabled(isActivate);
    }
    if (!_enemy) return;
    if (isActivate) {
        _enemy->StartAction();
    } else {
        _enemy->StopAction();
    }
}

float PhaseChip::ChipWidth() const {
    if (!_leftWall || !_rightWall) return 0.0f;
    // The absolute value makes the order of the ends irrelevant: -15 and 15 give 30. With an end
    // missing the width is 0, and the next chip lands at the same x.
    return std::abs(_rightWall->Position().x - _leftWall->Position().x);
}

}  // namespace game
