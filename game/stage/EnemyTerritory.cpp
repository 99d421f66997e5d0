/*
 * Collects the enemy's supporters once in Start and keeps them in shuffled order until the finish
 * event calls Celebrate. Confetti and flag change at once, while a coroutine recolours the figures
 * one by one.
 */
#include "game/stage/EnemyTerritory.h"

#include "game/core/InGameEvents.h"
#include "game/core/ListExtensions.h"
#include "game/core/TagName.h"

namespace game {

void EnemyTerritory::Awake() {
    InGameEvents::Subscribe(this);
}

// Relies on every figure's Awake having set its tag, so this lookup can't move into Awake.
void EnemyTerritory::Start() {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(TagName::ENEMY_AUDIENCE)) {
        if (auto* audience = object->GetComponent<ArenaAudience>()) _enemyAudiences.emplace_back(audience);
    }
    ListExtensions::Shuffle(_enemyAudiences);
}

void EnemyTerritory::OnDestroy() {
    InGameEvents::Dispose(this);
}

void EnemyTerritory::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerReachLevelFinishPos) Celebrate();
}

void EnemyTerritory::Celebrate() {
    for (const auto& confetti : _confettiEffects) {
        if (confetti) confetti->Play();
    }
    if (_flagMesh) {
        // The flag's cloth colour is the second material slot; the list is fetched, changed and
        // written back whole, and a mesh with fewer than two slots is left as it is.
        std::vector<engine::Material*> materials = _flagMesh->SharedMaterials();
        if (materials.size() > 1) {
            materials[1] = _playerFlagMat.Get();
            _flagMesh->SetSharedMaterials(materials);
        }
    }
    if (_flagColorChangeEffect) _flagColorChangeEffect->Play();
    StartCoroutine(ChangeAudienceColors());
}

engine::Routine EnemyTerritory::ChangeAudienceColors() {
    if (_enemyAudiences.empty()) co_return;
    // Spreads the wave over the fixed time whatever the crowd: 50 figures give 0.02 seconds each.
    // The empty case has returned already, avoiding a division by zero.
    const float interval = COLOR_WAVE_SECONDS / static_cast<float>(_enemyAudiences.size());
    for (const auto& audience : _enemyAudiences) {
        // Tested at each turn, as a figure may vanish during the waits.
        if (audience) audience->ChangeColorWithEffect(ArenaAudienceType::Player);
        co_await engine::Wait(interval);
    }
}

}  // namespace game
