#pragma once
// The combatants in the small arena scene of the test content: a player character with
// three templates to draw from, its start point, and an enemy over a strip of water; the
// save data and input singletons of the launch scene are made in code.

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/characters/CharacterCore.h"
#include "game/characters/EnemyCore.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/save/SaveData.h"
#include "support/EngineTest.h"

namespace combatant_test {

// Writes down every game event in the order it was raised.
class EventLog final : public engine::Component, public game::IEventSubscribable<game::GameEventType> {
public:
    CHOPPER_COMPONENT(EventLog)
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(game::GameEventType eventType) override;
    std::vector<std::string> events;
};

class CombatantTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the arena; the player builds its chopper on the first frame, which this runs.
    void LoadArena();
    // Called after the arena is loaded and before its first frame.
    virtual void BeforeFirstFrame() {}
    game::SaveData& Data();
    game::CharacterCore& Player();
    game::EnemyCore& Enemy();  // shown or not
    // Shows the enemy and has it build its chopper, as its segment does when shown.
    void ShowEnemy(bool isBoss = false);
    engine::Rigidbody& PlayerBody();
    engine::InputSystem& Input();
    int Raised(game::GameEventType type) const;
    // The index of the template a chopper was made from, read from its framing radius.
    static int TemplateOf(const game::Chopper& chopper) { return chopper.CameraTargetGroupRadius() - 1; }

    EventLog* _log = nullptr;
};

}  // namespace combatant_test
