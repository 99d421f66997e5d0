#include "game/chopper/ChopperWeapon.h"

#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/services/Haptics.h"
#include "engine/tween/Tweens.h"
#include "game/core/LayerNo.h"

namespace game {

namespace {

bool IsBodyChip(const engine::Collision& collision) {
    return collision.gameObject != nullptr && collision.gameObject->Layer() == LayerNo::CHOPPER_BODY_CHIP;
}

// Forward along `away`, with the weapon's side axis across the fight's plane so that its
// top stays in the plane too. Straight above or below the centre world up cannot set
// the roll (it used to tip the top towards the camera, and an upward gun fired into the
// screen); there it rolls as it does just right of the centre.
engine::Quaternion FacingAway(const engine::Vector3& away) {
    const bool straightUpOrDown = std::abs(away.x) <= 1e-3f * glm::length(away);
    const engine::Vector3 up =
        straightUpOrDown ? engine::Vector3(away.y > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f) : engine::VECTOR3_UP;
    return engine::LookRotation(away, up);
}

}  // namespace

void ChopperWeapon::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_attachmentType", _attachmentType);
    Field(v, "_rb", _rb);
    Field(v, "_outline", _outline);
    Field(v, "_validImage", _validImage);
    Field(v, "Owner", _owner);
}

void ChopperWeapon::Awake() {
    SetHighlight(false);
    if (_rb) _authoredConstraints = _rb->Constraints();
}

void ChopperWeapon::Update() {
    if (!_isEditing) return;
    if (_chopperTransform) {
        const engine::Vector3 away = GetTransform().Position() - _chopperTransform->Position();
        if (glm::dot(away, away) > 1e-10f) GetTransform().SetRotation(FacingAway(away));
    }
    // Up set to world up, as from the unturned pose: the marker stands upright.
    if (_validImage) _validImage->GetTransform().SetRotation(engine::QUATERNION_IDENTITY);
}

void ChopperWeapon::OnCollisionEnter(const engine::Collision& collision) {
    if (!_isEditing || !IsBodyChip(collision)) return;
    if (_overlappingBodyCount == 0) {
        _isValidPlacement = true;
        SetHighlight(true);
        engine::Tweens::Rewind(&GetTransform());
        engine::Tweens::Scale(GetTransform(), engine::VECTOR3_ONE * PULSE_SCALE, PULSE_SECONDS)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
        engine::Haptics::MediumImpact();
    }
    ++_overlappingBodyCount;
}

void ChopperWeapon::OnCollisionExit(const engine::Collision& collision) {
    if (!_isEditing || !IsBodyChip(collision)) return;
    if (_overlappingBodyCount-- == 1) {
        _isValidPlacement = false;
        SetHighlight(false);
    }
}

void ChopperWeapon::SetEditing(bool isEditing, engine::Transform* chopperTransform) {
    _isEditing = isEditing;
    _chopperTransform.Reset(chopperTransform);
    if (!_rb) return;
    // While dragged the body reports contacts but never moves by physics; placed, it goes
    // back to the freezes its template gives it (a weapon stays in the fight's plane).
    _rb->SetConstraints(isEditing ? engine::RigidbodyConstraints::FreezeAll : _authoredConstraints);
    _rb->SetIsKinematic(!isEditing);
}

void ChopperWeapon::SetKinematic(bool isKinematic) {
    if (_rb) _rb->SetIsKinematic(isKinematic);
}

void ChopperWeapon::SetHighlight(bool shown) {
    if (_outline) _outline->SetEnabled(shown);
    if (_validImage) _validImage->SetEnabled(shown);
}

}  // namespace game
