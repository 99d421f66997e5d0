/*
 * Waits with its collider off until the level start button is pressed, then jumps to the target
 * camera and copies its local y and z on each update.
 */
#include "game/camera/CameraMovableArea.h"

#include "engine/core/GameObject.h"
#include "game/core/InGameEvents.h"

namespace game {

void CameraMovableArea::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_collider", _collider);
}

void CameraMovableArea::Awake() {
    InGameEvents::Subscribe(this);
    if (_collider) _collider->SetEnabled(false);
}

void CameraMovableArea::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CameraMovableArea::Update() {
    if (!_targetCam || !_shouldFollowVcam) return;
    engine::Transform& transform = GetTransform();
    const engine::Vector3& target = _targetCam->GetTransform().LocalPosition();
    transform.SetLocalPosition({transform.LocalPosition().x, target.y, target.z});
}

void CameraMovableArea::OnTriggerEvent(GameEventType eventType) {
    // Without a camera the press is dropped, not remembered, so SetCamera has to come before the
    // event for following to begin.
    if (eventType != GameEventType::LevelStartButtonPressed || !_targetCam) return;
    GetTransform().SetPosition(_targetCam->GetTransform().Position());
    _shouldFollowVcam = true;
    if (_collider) _collider->SetEnabled(true);
}

}  // namespace game
