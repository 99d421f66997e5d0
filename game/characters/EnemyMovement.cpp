/*
 * Moves an enemy by an endless coroutine that picks a random manoeuvre, waits for it to finish,
 * pauses and picks again. Each manoeuvre is a coroutine too: it draws a strength and a duration,
 * then repeats a push and a wait of STEP_SECONDS until the time is used up. StartMovementJob and
 * StopMovementJob share the loop's handle, and PlayerDeath stops the loop as well.
 */
#include "game/characters/EnemyMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/core/InGameEvents.h"
#include "game/core/LayerMaskNo.h"
#include "game/core/TagName.h"
#include "game/settings/GameSetting.h"

namespace game {

void EnemyMovement::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_waterCollider", _waterCollider);
}

void EnemyMovement::Awake() {
    InGameEvents::Subscribe(this);
    _rb.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
}

void EnemyMovement::OnDestroy() {
    InGameEvents::Dispose(this);
}

void EnemyMovement::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerDeath) StopMovementJob();
}

void EnemyMovement::StartMovementJob() {
    engine::GameObject* player = engine::GameObject::FindWithTag(TagName::PLAYER);
    // Looked up at each start; without a player the chase manoeuvre passes its time without
    // pushing.
    _player.Reset(player != nullptr ? &player->GetTransform() : nullptr);
    // A second loop would push the same body alongside the first.
    if (!_selectNextActionRoutine.IsRunning()) _selectNextActionRoutine = StartCoroutine(SelectNextAction());
}

void EnemyMovement::StopMovementJob() {
    if (!_selectNextActionRoutine.IsRunning()) return;
    StopCoroutine(_selectNextActionRoutine);
    _selectNextActionRoutine = {};
}

engine::Routine EnemyMovement::SelectNextAction() {
    while (true) {
        ++_manoeuvreCount;
        switch (engine::Random::Range(0, 3)) {
            case 0:
                co_await MoveToPlayerPos();
                break;
            case 1:
                co_await MoveRandomDirection();
                break;
            default:
                co_await Back();
                break;
        }
        // The pause may be 0, but each manoeuvre waits at least one step, so the endless loop
        // still gives way to the rest of the game.
        co_await engine::Wait(engine::Random::Range(0.0f, MAX_PAUSE_SECONDS));
    }
}

void EnemyMovement::Push(const engine::Vector3& direction, float speed) {
    // Here speed is a share of the enemy's maximum thrust, not a velocity, and a direction shorter
    // than 1 weakens the push further.
    if (_rb) _rb->AddForce(direction * GameSetting::Character()->MaxMoveThrustEnemy() * speed);
}

engine::Routine EnemyMovement::MoveToPlayerPos() {
    const float speed = engine::Random::Range(0.5f, 1.0f);
    const float duration = engine::Random::Range(1.0f, 4.0f);
    float counted = 0.0f;
    while (true) {
        // Towards where the player is now; no push while the two stand on one point.
        if (_player) {
            const engine::Vector3 toPlayer = _player->Position() - GetTransform().Position();
            // Normalising a zero vector divides by zero, and the resulting force would not be a
            // number.
            if (!engine::Approximately(toPlayer, engine::VECTOR3_ZERO)) Push(glm::normalize(toPlayer), speed);
        }
        co_await engine::Wait(STEP_SECONDS);
        counted += STEP_SECONDS;
        if (counted >= duration) co_return;
    }
}

// The direction keeps the length the flattening left it (0 to 1).
engine::Routine EnemyMovement::MoveRandomDirection() {
    const float speed = engine::Random::Range(0.6f, 0.9f);
    const float duration = engine::Random::Range(1.0f, 3.0f);
    engine::Vector3 direction = engine::Random::OnUnitSphere();
    // A draw of (0.6, 0, 0.8) becomes (0.6, 0, 0), so the push has 60% of its drawn strength and
    // stays in the XY plane.
    direction.z = 0.0f;
    float counted = 0.0f;
    while (true) {
        Push(direction, speed);
        co_await engine::Wait(STEP_SECONDS);
        counted += STEP_SECONDS;
        // Tested after the wait, so at least one push is given even towards water.
        if (counted >= duration || IsHeadingForWater(direction)) co_return;
    }
}

engine::Routine EnemyMovement::Back() {
    const float speed = engine::Random::Range(0.6f, 0.9f);
    const float duration = engine::Random::Range(1.0f, 3.0f);
    float counted = 0.0f;
    while (true) {
        Push(engine::VECTOR3_RIGHT, speed);
        co_await engine::Wait(STEP_SECONDS);
        counted += STEP_SECONDS;
        if (counted >= duration) co_return;
    }
}

bool EnemyMovement::IsHeadingForWater(const engine::Vector3& direction) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(GetTransform().Position(), direction, WATER_RAY_DISTANCE,
                                  LayerMaskNo::DAMAGE_AREA, hit)) {
        return false;
    }
    // Another collider on the damage layer does not count as water, and with no water collider set
    // the answer is always false.
    return _waterCollider && hit.collider == _waterCollider.Get();
}

}  // namespace game
