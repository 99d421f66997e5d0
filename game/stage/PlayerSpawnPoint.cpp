/*
 * Instantiates the player template chosen by the creative switch, beside the spawn point rather
 * than beneath it.
 */
#include "game/stage/PlayerSpawnPoint.h"

#include "game/core/InGameEvents.h"
#include "game/settings/GameSetting.h"

namespace game {

void PlayerSpawnPoint::Awake() {
    InGameEvents::Subscribe(this);
}

void PlayerSpawnPoint::OnDestroy() {
    InGameEvents::Dispose(this);
}

engine::GameObject* PlayerSpawnPoint::SpawnPlayer() {
    const auto& chosen = GameSetting::General()->IsCreative() ? _playerTemplateCreative : _playerTemplate;
    if (!chosen) return nullptr;
    engine::Transform& point = GetTransform();
    engine::GameObject* player =
        engine::Instantiate(*chosen, point.Position(), engine::QUATERNION_IDENTITY, point.Parent());
    // The copy is created unrotated, then turned by looking at a spot one forward vector ahead of
    // itself; that works at any position.
    player->GetTransform().LookAt(player->GetTransform().Position() + point.Forward());
    return player;
}

}  // namespace game
