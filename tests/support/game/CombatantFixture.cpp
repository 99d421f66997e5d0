/*
 * Prepares the engine for combat tests and gives them short ways to reach what the arena holds.
 * SetUp makes the settings, save data and input objects first; a test then calls LoadArena, which
 * adds the event log and runs one frame. The player and enemy are looked up again on each call and
 * dereferenced unchecked, so the arena must be loaded before they are used.
 */
#include "support/game/CombatantFixture.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/InGameEvents.h"
#include "game/input/InputManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace combatant_test {

using namespace engine;
using game::GameEventType;
using game::InGameEvents;

void EventLog::Awake() {
    InGameEvents::Subscribe(this);
}

void EventLog::OnDestroy() {
    InGameEvents::Dispose(this);
}

void EventLog::OnTriggerEvent(GameEventType eventType) {
    events.emplace_back(game::EventName(eventType));
}

void CombatantTest::SetUp() {
    EngineTest::SetUp();
    Screen::SetSize(540, 1170);
    game::GameSetting::LoadSettings();
    GameObject::Create("SaveDataManager")->AddComponent<game::SaveDataManager>();
    GameObject::Create("InputManager")->AddComponent<game::InputManager>();
}

void CombatantTest::TearDown() {
    EngineTest::TearDown();
}

void CombatantTest::LoadArena() {
    GetEngine().LoadSceneNow("CharacterArena");
    // Made before the hook and the first frame, so the log is there for what they raise.
    _log = GameObject::Create("EventLog")->AddComponent<EventLog>();
    BeforeFirstFrame();
    StepFrames(1);
}

game::SaveData& CombatantTest::Data() {
    return game::SaveDataManager::Instance()->Data();
}

game::CharacterCore& CombatantTest::Player() {
    return *FindObjectOfType<game::CharacterCore>();
}

game::EnemyCore& CombatantTest::Enemy() {
    game::EnemyCore* found = nullptr;
    // found is overwritten for each root visited, so the callback returns false once it holds an
    // enemy.
    GetEngine().VisitSceneRoots([&](GameObject& root) {
        found = root.GetComponentInChildren<game::EnemyCore>(true);
        return found == nullptr;
    });
    return *found;
}

void CombatantTest::ShowEnemy(bool isBoss) {
    Enemy().GetGameObject().SetActive(true);
    Enemy().StartSetup(isBoss);
}

Rigidbody& CombatantTest::PlayerBody() {
    return *Player().GetGameObject().GetComponent<Rigidbody>();
}

InputSystem& CombatantTest::Input() {
    return *GetEngine().GetSystem<InputSystem>();
}

int CombatantTest::Raised(GameEventType type) const {
    return InGameEvents::RaiseCount(type);
}

}  // namespace combatant_test
