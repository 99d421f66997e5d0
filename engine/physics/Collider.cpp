/*
 * Ties colliders to the physics world and works out their world sizes. Enabling adds the collider
 * to the PhysicsWorld, disabling or destroying it takes it out, and a setter stores its value and
 * goes through ShapeChanged, which tells the world while _state is set. Sizes are worked out from
 * the object's lossy scale at each call, with absolute values, so mirroring an object does not
 * turn them negative.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
float LargestAxis(const Vector3& scale) {
    const Vector3 a = glm::abs(scale);
    return std::max({a.x, a.y, a.z});
}
}  // namespace

Collider::~Collider() {
    if (_state != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
    }
}

void Collider::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_isTrigger", _isTrigger);
    Field(visitor, "_center", _center);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Collider::ShapeChanged() {
    if (_state == nullptr) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the same value again stops here and causes no rebuild; the other setters report each
    // call.
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Once placed, the world's record decides: a static collider gives null without a look at the
    // parents.
    if (_state != nullptr && _state->placed)
        return _state->body != nullptr ? _state->body->rigidbody : nullptr;
    // Not placed yet: the body it will join.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        // A Rigidbody whose State() is null is passed over and the search goes on upwards.
        if (auto* body = t->GetGameObject().GetComponent<Rigidbody>();
            body != nullptr && body->State() != nullptr)
            return body;
    }
    return nullptr;
}

Vector3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(_center);
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    Field(visitor, "_radius", _radius, {0, 10000});
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

float SphereCollider::WorldRadius() const {
    // A sphere stays a sphere under uneven scale: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return _radius * LargestAxis(GetTransform().LossyScale());
}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    Field(visitor, "_size", _size, {0, 10000});
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

Vector3 BoxCollider::WorldSize() const {
    return _size * glm::abs(GetTransform().LossyScale());
}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    Field(visitor, "_radius", _radius, {0, 10000});
    Field(visitor, "_height", _height, {0, 10000});
    Field(visitor, "_direction", _direction);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

float CapsuleCollider::WorldRadius() const {
    // The larger of the two axes across the capsule scales the radius: along Y, radius 0.5 at
    // scale (2, 5, 3) gives 1.5.
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    switch (_direction) {
        case CapsuleDirection::X:
            return _radius * std::max(scale.y, scale.z);
        case CapsuleDirection::Y:
            return _radius * std::max(scale.x, scale.z);
        case CapsuleDirection::Z:
            return _radius * std::max(scale.x, scale.y);
    }
    return _radius;
}

float CapsuleCollider::WorldHeight() const {
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    // The enum values 0, 1 and 2 index x, y and z here, so they must keep these numbers.
    return _height * scale[static_cast<int>(_direction)];
}

}  // namespace engine
