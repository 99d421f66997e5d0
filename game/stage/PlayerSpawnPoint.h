#pragma once
// A place where a player character can be created: at the point, under the point's
// parent, facing the point's forward direction. The main scene carries its player
// character already, so nothing in the game spawns one; tools and tests may.

#include "engine/core/GameObject.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class PlayerSpawnPoint final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(PlayerSpawnPoint)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_playerTemplate", _playerTemplate);
        Field(v, "_playerTemplateCreative", _playerTemplateCreative);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override { (void)eventType; }

    // Creates the template the general settings' creative switch picks; null without one.
    engine::GameObject* SpawnPlayer();

private:
    engine::Handle<engine::GameObject> _playerTemplate;
    engine::Handle<engine::GameObject> _playerTemplateCreative;
};

}  // namespace game
