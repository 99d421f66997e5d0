#pragma once
// A small volume that can follow a virtual camera up, down and in depth while keeping its
// own sideways place. Its collider is off until the level starts.

#include "engine/physics/Collider.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class CameraMovableArea final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(CameraMovableArea)
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;  // subscribes; switches the collider off
    void OnDestroy() override;
    void Update() override;
    // LevelStartButtonPressed: jumps to the camera, starts following, collider on.
    void OnTriggerEvent(GameEventType eventType) override;

    void SetCamera(engine::VirtualCamera* cam) { _targetCam.Reset(cam); }
    bool IsFollowing() const { return _shouldFollowVcam; }

private:
    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::VirtualCamera> _targetCam;
    bool _shouldFollowVcam = false;
};

}  // namespace game
