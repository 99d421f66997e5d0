/*
 * Renders a camera's view of the current enemy into a texture it owns, for others to display.
 * Awake builds the texture and leaves the camera off, SetRender switches it, and the enemy-built
 * event moves it.
 */
#include "game/characters/EnemyPreview.h"

#include "engine/core/GameObject.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"

namespace game {

void EnemyPreview::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_cameraPosOffset", _cameraPosOffset);
    Field(v, "_renderCamera", _renderCamera);
}

void EnemyPreview::Awake() {
    InGameEvents::Subscribe(this);
    _renderTexture = std::make_unique<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, DEPTH_BITS);
    if (_renderCamera) {
        _renderCamera->SetTargetTexture(_renderTexture.get());
        _renderCamera->SetEnabled(false);
    }
}

void EnemyPreview::OnDestroy() {
    InGameEvents::Dispose(this);
}

void EnemyPreview::SetRender(bool isEnabled) {
    if (_renderCamera) _renderCamera->SetEnabled(isEnabled);
}

// A defeated enemy has lost its tag, so this finds the one just built.
void EnemyPreview::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::EnemyChopperGenerated) return;
    const engine::GameObject* enemy = engine::GameObject::FindWithTag(TagName::ENEMY);
    if (enemy == nullptr) return;
    // Only the position follows; the rotation is left alone. With the default offset an enemy at
    // (5, 2, 0) puts the camera at (5, 2, -12).
    GetTransform().SetPosition(enemy->GetTransform().Position() + _cameraPosOffset);
}

}  // namespace game
