/*
 * Reapplies the pull each physics step, and does nothing without a Rigidbody.
 */
#include "game/chopper/LocalGravity.h"

namespace game {

void LocalGravity::FixedUpdate() {
    if (_useGravity && _rb) _rb->AddForce(engine::VECTOR3_UP * _gravity, engine::ForceMode::Acceleration);
}

}  // namespace game
