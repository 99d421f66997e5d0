/*
 * Keeps each joint's settings in plain fields and reports changes to the physics world, which owns
 * the constraint. A setter stores its value first, then takes one of two paths: Reconfigure when
 * the joint's frames must be taken anew, SettingsChanged when they stay as they are. Both return
 * at once while the joint has no state in the world, so values set before then simply wait in the
 * fields. The world is looked up at each use, and calls are dropped when there is none.
 */
#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

// A joint that still has state must leave the world here, or the world would keep a pointer to a
// destroyed component.
Joint::~Joint() {
    if (_state != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
    }
}

void Joint::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_connectedBody", _connectedBody);
    Field(visitor, "_anchor", _anchor);
    Field(visitor, "_enableCollision", _enableCollision);
}

void Joint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Add(*this);
}

void Joint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

// The handle keeps its id after the body is destroyed, which tells a lost body from none set: a
// null id means the joint is tied to the world.
bool Joint::IsConnectedBodyLost() const {
    return !_connectedBody.Id().IsNull() && _connectedBody.Get() == nullptr;
}

void Joint::Reconfigure() {
    if (_state == nullptr) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->JointChanged(*this, true);
}

void Joint::SettingsChanged() {
    if (_state == nullptr) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->JointChanged(*this, false);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody.Reset(body);
    Reconfigure();
}

void Joint::SetAnchor(const Vector3& anchor) {
    _anchor = anchor;
    Reconfigure();
}

void Joint::SetEnableCollision(bool enableCollision) {
    _enableCollision = enableCollision;
    SettingsChanged();
}

void JointSpring::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_spring", spring, {0, 1e7});
    Field(visitor, "_damper", damper, {0, 1e7});
    Field(visitor, "_targetPosition", targetPosition, {-180, 180});
}

void JointLimits::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_min", min, {-180, 180});
    Field(visitor, "_max", max, {-180, 180});
    Field(visitor, "_bounciness", bounciness, {0, 1});
}

void HingeJoint::VisitFields(FieldVisitor& visitor) {
    Joint::VisitFields(visitor);
    Field(visitor, "_axis", _axis);
    Field(visitor, "_useSpring", _useSpring);
    Field(visitor, "_spring", _spring);
    Field(visitor, "_useLimits", _useLimits);
    Field(visitor, "_limits", _limits);
}

// Bullet gives the angle in radians. Zero is also the answer while no constraint is built, so it
// does not prove that the hinge stands at its starting angle.
float HingeJoint::Angle() const {
    const physics_detail::JointState* state = State();
    if (state == nullptr || !state->constraint) return 0.0f;
    auto* hinge = dynamic_cast<btHingeConstraint*>(state->constraint.get());
    return hinge != nullptr ? hinge->getHingeAngle() * RAD_TO_DEG : 0.0f;
}

// The axis is part of the joint's frames, so a new one restarts the angle from the present poses;
// the spring and limit setters below leave the frames alone.
void HingeJoint::SetAxis(const Vector3& axis) {
    _axis = axis;
    Reconfigure();
}

void HingeJoint::SetUseSpring(bool useSpring) {
    _useSpring = useSpring;
    SettingsChanged();
}

void HingeJoint::SetSpring(const JointSpring& spring) {
    _spring = spring;
    SettingsChanged();
}

void HingeJoint::SetUseLimits(bool useLimits) {
    _useLimits = useLimits;
    SettingsChanged();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    _limits = limits;
    SettingsChanged();
}

void SpringJoint::VisitFields(FieldVisitor& visitor) {
    Joint::VisitFields(visitor);
    Field(visitor, "_spring", _spring, {0, 1e7});
    Field(visitor, "_damper", _damper, {0, 1e7});
}

void SpringJoint::SetSpring(float spring) {
    _spring = spring;
    SettingsChanged();
}

void SpringJoint::SetDamper(float damper) {
    _damper = damper;
    SettingsChanged();
}

}  // namespace engine
