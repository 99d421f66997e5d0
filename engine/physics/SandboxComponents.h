#pragma once
// Small components for trying physics out in content (the PhysicsSandbox scene): a body
// driven round a circle, a ray that reports what it hits, and a reporter of contacts.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;

// Moves its transform round a circle in the XY plane, once per `_period` seconds.
class OrbitMover final : public Component {
public:
    CHOPPER_COMPONENT(OrbitMover)
    void VisitFields(FieldVisitor& visitor) override;
    void FixedUpdate() override;

private:
    Vector3 _center{0.0f};
    float _radius = 1.0f;
    float _period = 4.0f;
    float _angle = 0.0f;  // radians travelled
};

// Casts a ray from its position along its forward axis every step and logs each change
// of what it hits first ("RayProbe: hit Link3", "RayProbe: clear").
class RayProbe final : public Component {
public:
    CHOPPER_COMPONENT(RayProbe)
    void VisitFields(FieldVisitor& visitor) override;
    void FixedUpdate() override;

    const std::string& LastHit() const { return _lastHit; }  // empty when clear
    int HitChanges() const { return _hitChanges; }

private:
    float _maxDistance = 10.0f;
    int32_t _layerMask = -1;
    std::string _lastHit;
    int _hitChanges = 0;
};

// Logs the contacts and trigger touches of its object ("Zone: trigger enter Link2").
class ContactReporter final : public Component {
public:
    CHOPPER_COMPONENT(ContactReporter)
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int Enters() const { return _enters; }  // collisions and triggers begun

private:
    void Report(const char* what, const std::string& other);
    int _enters = 0;
};

}  // namespace engine
