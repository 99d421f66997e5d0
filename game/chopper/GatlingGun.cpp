#include "game/chopper/GatlingGun.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace game {

void GatlingGun::VisitFields(engine::FieldVisitor& v) {
    ChopperGun::VisitFields(v);
    Field(v, "_bulletStartPositions", _bulletStartPositions);
    Field(v, "_gunModel", _gunModel);
}

void GatlingGun::StartAction() {
    ChopperGun::StartAction();
    if (_rotateTween) _rotateTween->Rewind();
    StartSpin();
}

void GatlingGun::StartPreviewAction() {
    ChopperGun::StartPreviewAction();
    StartSpin();
}

bool GatlingGun::IsSpinning() const {
    return _rotateTween && _rotateTween->IsPlaying();
}

Muzzle GatlingGun::PickMuzzle() const {
    if (!_bulletStartPositions || _bulletStartPositions->ChildCount() == 0)
        return {GetTransform().Position(), GetTransform().Forward()};
    const engine::Transform* muzzle =
        _bulletStartPositions->GetChild(engine::Random::Range(0, _bulletStartPositions->ChildCount()));
    return {muzzle->Position(), muzzle->Forward()};
}

// The barrels turn about the gun's own axis (their local z), so they stay on the gun
// however the chopper tilts it; a spin in world space would hold them still in the world.
void GatlingGun::StartSpin() {
    if (!_gunModel) return;
    const engine::Vector3 euler = _gunModel->LocalEulerAngles();
    _rotateTween = engine::Tweens::LocalRotate(*_gunModel, euler + engine::Vector3{0.0f, 0.0f, -360.0f},
                                               SPIN_SECONDS, engine::RotateMode::FastBeyond360)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
