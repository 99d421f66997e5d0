/*
 * Saves the turret's local rotation on waking and, while editing, reapplies it as a world rotation
 * after the base update.
 */
#include "game/chopper/UpwardGun.h"

namespace game {

void UpwardGun::Awake() {
    ChopperGun::Awake();
    if (_turret) _turretWorldRotation = _turret->LocalRotation();
}

void UpwardGun::Update() {
    ChopperGun::Update();
    if (IsEditing() && _turret) _turret->SetRotation(_turretWorldRotation);
}

}  // namespace game
