#pragma once
// The enemy's pilot: while the fight runs it keeps choosing one of three timed manoeuvres
// at random (at the player, in a random direction, back along +X) and pushes the enemy's
// body with a continuous force every 0.02 s of game time. A random manoeuvre heading for
// the segment's water is cut short.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class EnemyMovement final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(EnemyMovement)
    static constexpr float STEP_SECONDS = 0.02f;  // counted per push, whatever the frame rate
    static constexpr float WATER_RAY_DISTANCE = 14.0f;
    static constexpr float MAX_PAUSE_SECONDS = 0.5f;  // between two manoeuvres

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;  // subscribes; finds the body on its own object
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;  // PlayerDeath: as StopMovementJob

    // Finds the player and starts choosing manoeuvres, the first at once; nothing when
    // already choosing.
    void StartMovementJob();
    // Stops choosing; a manoeuvre under way runs on to its own end.
    void StopMovementJob();
    bool IsSelectingActions() const { return _selectNextActionRoutine.IsRunning(); }
    int ManoeuvreCount() const { return _manoeuvreCount; }  // chosen since creation

    // The manoeuvres: each draws a speed factor and a duration (seconds counted in pushes
    // of STEP_SECONDS), then pushes until the count reaches it.
    engine::Routine MoveToPlayerPos();      // at the player, wherever it is at each push
    engine::Routine MoveRandomDirection();  // a flattened random direction; ends early towards the water
    engine::Routine Back();                 // along +X, the way the segments run

private:
    engine::Routine SelectNextAction();
    void Push(const engine::Vector3& direction, float speed);
    bool IsHeadingForWater(const engine::Vector3& direction) const;

    engine::Handle<engine::Collider> _waterCollider;
    engine::Handle<engine::Rigidbody> _rb;
    engine::Handle<engine::Transform> _player;
    engine::RoutineHandle _selectNextActionRoutine;
    int _manoeuvreCount = 0;
};

}  // namespace game
