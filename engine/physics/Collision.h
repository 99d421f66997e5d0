#pragma once
// What a contact callback is told about the other side of a touch.

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its attached body; null for a static collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Vector3 point{0.0f};               // a contact point in world space
    Vector3 normal{0.0f};              // world normal at that point, pointing towards the receiver
    Vector3 relativeVelocity{0.0f};    // velocity of the other body relative to the receiver's

    GameObject& GetGameObject() const { return *gameObject; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a static collider
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
