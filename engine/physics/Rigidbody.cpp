/*
 * Keeps a body's settings and passes them, with forces and velocities, to its Bullet body while
 * that exists. Enabling registers the component with PhysicsWorld, which sets _state; disabling or
 * destroying takes it out again. Setters store the value before they call Changed, so a body
 * outside the world still remembers it. Velocity and force setters write to the Bullet body
 * directly and do nothing for a kinematic body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

// PhysicsWorld clears _state when it is destroyed first, so a body that outlives it makes no call
// here.
Rigidbody::~Rigidbody() {
    if (_state != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
    }
}

void Rigidbody::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_isKinematic", _isKinematic);
    Field(visitor, "_useGravity", _useGravity);
    Field(visitor, "_mass", _mass, {0.001, 100000});
    Field(visitor, "_drag", _drag, {0, 10000});
    Field(visitor, "_angularDrag", _angularDrag, {0, 10000});
    Field(visitor, "_constraints", _constraints);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

namespace {
void Changed(Rigidbody& body) {
    if (body.State() == nullptr) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->BodySettingsChanged(body);
}
}  // namespace

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    Changed(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    Changed(*this);
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats a mass of zero as a static body, so SetMass(0) stores 0.0001 instead.
    _mass = std::max(mass, 1e-4f);
    Changed(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    Changed(*this);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = std::max(angularDrag, 0.0f);
    Changed(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    Changed(*this);
}

Vector3 Rigidbody::Velocity() const {
    return _state != nullptr ? FromBullet(_state->body->getLinearVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (_state == nullptr || _isKinematic) return;
    // Bullet's setter does not apply the linear factor itself. With a factor of 0 on x, a velocity
    // of (3, 1, 0) is stored as (0, 1, 0).
    _state->body->setLinearVelocity(ToBullet(velocity) * _state->body->getLinearFactor());
    // Setting a velocity does not wake a sleeping Bullet body, which would stay where it is
    // without this.
    _state->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return _state != nullptr ? FromBullet(_state->body->getAngularVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (_state == nullptr || _isKinematic) return;
    _state->body->setAngularVelocity(ToBullet(angularVelocity) * _state->body->getAngularFactor());
    _state->body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (_state == nullptr || _isKinematic) return;
    btRigidBody& body = *_state->body;
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(value);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass when it integrates, so the mass cancels out: an acceleration
            // of 5 on a mass of 2 applies a force of 10, which gives 5 again.
            body.applyCentralForce(value * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // An impulse would be divided by mass. Adding to the velocity avoids that, but then
            // the factor has to be applied by hand.
            body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (_state == nullptr || _isKinematic) return;
    btRigidBody& body = *_state->body;
    const btVector3 value = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(value);
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse inertia gives the world inertia tensor, which plays the part
            // that mass plays in AddForce.
            body.applyTorque(body.getInvInertiaTensorWorld().inverse() * value);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

// While registered, this reads the Bullet body, so a transform moved by game code shows here only
// once the physics world has taken it in.
Vector3 Rigidbody::Position() const {
    return _state != nullptr ? FromBullet(_state->body->getWorldTransform().getOrigin())
                             : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return _state != nullptr ? FromBullet(_state->body->getWorldTransform().getRotation())
                             : GetTransform().Rotation();
}

}  // namespace engine
