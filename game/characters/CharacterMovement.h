#pragma once
// Turns the player's drag into a continuous force on the character's body, every physics
// step: the farther the finger is from the drag's base point, the harder the push, along
// the drag. The chopper hangs from that body by its cockpit spring and is pulled along.

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class CharacterMovement final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(CharacterMovement)
    void Awake() override;  // subscribes; finds the body on its own object
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEvent(GameEventType eventType) override;  // PlayerDeath stops it for good

    bool EnableMovement() const { return _enableMovement; }  // set every frame by CharacterCore
    void SetEnableMovement(bool enable) { _enableMovement = enable; }
    bool IsDead() const { return _isDead; }

private:
    bool _enableMovement = false;
    engine::Handle<engine::Rigidbody> _rb;
    bool _isDead = false;
};

}  // namespace game
