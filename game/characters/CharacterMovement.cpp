#include "game/characters/CharacterMovement.h"

#include "game/core/InGameEvents.h"
#include "game/input/InputManager.h"
#include "game/settings/GameSetting.h"

namespace game {

void CharacterMovement::Awake() {
    InGameEvents::Subscribe(this);
    _rb.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
}

void CharacterMovement::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMovement::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerDeath) _isDead = true;
}

// The ratio is not clamped: the input's base point follows the finger, so it rarely
// exceeds one by much.
void CharacterMovement::FixedUpdate() {
    if (_isDead || !_enableMovement || !_rb) return;
    const InputManager* input = InputManager::Instance();
    if (input == nullptr || !input->PressedExceptGui()) return;
    const engine::Vector3& direction = input->DragDirFromInputPos();
    if (engine::Approximately(direction, engine::VECTOR3_ZERO)) return;
    // A zero maximum (a screen of no width) would make the force infinite.
    if (input->DragMaxDistance() <= 0.0f) return;
    const float ratio = input->DragDisFromInputPos() / input->DragMaxDistance();
    _rb->AddForce(ratio * glm::normalize(direction) * GameSetting::Character()->MaxMoveThrust(),
                  engine::ForceMode::Force);
}

}  // namespace game
