/*
 * Both ways of starting go through StopAction, so the old spin is rewound and the collider is off
 * before anything new begins. Only StartAction then arms the damage area and names its attacker
 * and weapon.
 */
#include "game/chopper/Saw.h"

#include "engine/tween/Tweens.h"

namespace game {

void Saw::VisitFields(engine::FieldVisitor& v) {
    ChopperWeapon::VisitFields(v);
    Field(v, "_sawBody", _sawBody);
    Field(v, "_damageArea", _damageArea);
}

void Saw::Awake() {
    ChopperWeapon::Awake();
    if (_damageArea) _damageArea->SetColliderEnabled(false);
}

void Saw::StartAction() {
    StopAction();
    if (_damageArea) {
        _damageArea->SetColliderEnabled(true);
        _damageArea->SetAttacker(AttackerOf(Owner()));
        _damageArea->SetWeaponName(std::string(AttachmentTypeName(AttachmentType())));
    }
    SetHighlight(false);
    StartSpin();
}

void Saw::StartPreviewAction() {
    StopAction();
    StartSpin();
}

void Saw::StopAction() {
    if (_damageArea) _damageArea->SetColliderEnabled(false);
    // Rewinding returns the blade to its starting angle, which StartSpin reads as its base;
    // otherwise a restart in mid-turn would begin from the tilted angle.
    if (_sawBodyRotateTween) _sawBodyRotateTween->Rewind();
}

bool Saw::IsSpinning() const {
    return _sawBodyRotateTween && _sawBodyRotateTween->IsPlaying();
}

void Saw::StartSpin() {
    if (!_sawBody) return;
    const engine::Vector3 euler = _sawBody->LocalEulerAngles();
    // A blade resting at z = 30 turns to -330. FastBeyond360 keeps the full turn, where a
    // shortest-path rotation would not move.
    _sawBodyRotateTween = engine::Tweens::LocalRotate(*_sawBody, euler + engine::Vector3{0.0f, 0.0f, -360.0f},
                                                      SPIN_SECONDS, engine::RotateMode::FastBeyond360)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
