#pragma once
// What every weapon shares: its side, the editing mode in which the player drags it over
// the chopper (it points away from the chopper's centre and is valid while it touches a
// body chip), and the kinematic switch. The guns and the saw build on it.

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/ui/Image.h"
#include "game/chopper/IChopperWeapon.h"
#include "game/chopper/IConnectableObject.h"

namespace game {

class ChopperWeapon : public engine::Component, public IChopperWeapon, public IConnectableObject {
public:
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_SECONDS = 0.1f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    ChopperOwner Owner() const override { return _owner; }
    void SetOwner(ChopperOwner owner) override { _owner = owner; }
    bool IsEditing() const override { return _isEditing; }
    void SetIsEditing(bool editing) override { _isEditing = editing; }
    bool IsValidPlacement() const override { return _isValidPlacement; }
    void SetIsValidPlacement(bool valid) override { _isValidPlacement = valid; }
    game::AttachmentType AttachmentType() const override { return _attachmentType; }
    void SetKinematic(bool isKinematic) override;
    void SetEditing(bool isEditing, engine::Transform* chopperTransform) override;

    const JointList& ConnectedJoints() const override { return _connectedJoints; }
    void SetConnectedJoints(JointList joints) override { _connectedJoints = std::move(joints); }
    void RemoveJoint(const engine::HingeJoint* joint) override { RemoveFirstJoint(_connectedJoints, joint); }

    int OverlappingBodyCount() const { return _overlappingBodyCount; }
    engine::Rigidbody* Rb() const { return _rb.Get(); }
    engine::OutlineHighlight* GetOutline() const { return _outline.Get(); }
    engine::Image* ValidImage() const { return _validImage.Get(); }

protected:
    void SetHighlight(bool shown);  // the outline and the valid-placement marker

    game::AttachmentType _attachmentType = game::AttachmentType::BasicGun;
    engine::Handle<engine::Rigidbody> _rb;
    engine::RigidbodyConstraints _authoredConstraints = engine::RigidbodyConstraints::None;

private:
    engine::Handle<engine::OutlineHighlight> _outline;
    engine::Handle<engine::Image> _validImage;
    ChopperOwner _owner = ChopperOwner::Player;
    bool _isEditing = false;
    bool _isValidPlacement = false;
    JointList _connectedJoints;     // stays empty: the chips own the joints that hold a weapon
    int _overlappingBodyCount = 0;  // never reset
    engine::Handle<engine::Transform> _chopperTransform;
};

}  // namespace game
