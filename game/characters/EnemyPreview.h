#pragma once
// The build window's live picture of the enemy to come: a camera that renders into its
// own 512 x 512 texture, moved in front of each enemy whose chopper is built. It renders
// only while the window shows it (SetRender).

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class EnemyPreview final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(EnemyPreview)
    static constexpr int TEXTURE_SIZE = 512;
    static constexpr int DEPTH_BITS = 24;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;  // subscribes; makes the texture the camera's target; camera off
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;  // EnemyChopperGenerated: moves to the enemy

    void SetRender(bool isEnabled);  // switches the camera
    engine::RenderTexture* RenderTexture() const { return _renderTexture.get(); }

private:
    engine::Vector3 _cameraPosOffset{0.0f, 0.0f, -12.0f};
    engine::Handle<engine::Camera> _renderCamera;
    std::unique_ptr<engine::RenderTexture> _renderTexture;
};

}  // namespace game
