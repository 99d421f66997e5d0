#pragma once
// A phase segment's enemy: builds its chopper from a template once, when the segment is
// first shown, arms it with a random few of the template's weapon mounts (4 for a boss,
// 2 for a normal enemy), and starts and stops the fight as the segment is activated and
// deactivated. Its movement is EnemyMovement's, on the same object.

#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/GameObject.h"
#include "game/characters/EnemyMovement.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/IChopperPilot.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class EnemyCore final : public engine::Component,
                        public IEventSubscribable<GameEventType>,
                        public IChopperPilot {
public:
    CHOPPER_COMPONENT(EnemyCore)
    static constexpr int BOSS_WEAPON_COUNT = 4;
    static constexpr int NORMAL_WEAPON_COUNT = 2;
    static constexpr int CHAR_SKIN = 1;  // every enemy pilot wears the same look
    static constexpr const char* WEAPONS_CHILD = "Weapons";

    void VisitFields(engine::FieldVisitor& v) override;
    // A normal list needs the tutorial's template and at least one more; a boss list one.
    void OnValidate() override;
    void Awake() override;  // subscribes; finds the movement beside it
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;  // PlayerDeath: the enemy can no longer die
    // The dead enemy must not be found by tag any more; its own object carries the tag.
    void OnPilotKilled() override;

    // Builds the chopper the first time (then EnemyChopperGenerated); later calls do nothing.
    void StartSetup(bool isBoss);
    void StartAction();  // joints, fire, movement
    void StopAction();   // fire and movement stop; a manoeuvre under way runs out

    game::Chopper* Chopper() const { return _chopper.Get(); }  // null before StartSetup
    bool ChopperGenerated() const { return _chopperGenerated; }

private:
    void GenerateChopper(bool isBoss);

    std::vector<engine::Handle<engine::TemplateAsset>> _chopperBodies;
    std::vector<engine::Handle<engine::TemplateAsset>> _chopperBodiesCreative;
    std::vector<engine::Handle<engine::TemplateAsset>> _bossChopperBodies;
    std::vector<engine::Handle<engine::TemplateAsset>> _bossChopperBodiesCreative;
    engine::Handle<EnemyMovement> _movement;
    engine::Handle<game::Chopper> _chopper;
    bool _chopperGenerated = false;
};

}  // namespace game
