/*
 * Provides three sandbox components: one moves its transform and one casts a ray on each fixed
 * step, while the third logs contact callbacks as they arrive.
 */
#include "engine/physics/SandboxComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

void OrbitMover::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_center", _center);
    Field(visitor, "_radius", _radius);
    Field(visitor, "_period", _period, {0.01, 3600});
}

void OrbitMover::FixedUpdate() {
    if (_period <= 0.0f) return;
    // A full turn is 2π radians. With a step of 0.02 s and the default period of 4 s, each step
    // adds about 0.0314, so 200 steps close the circle.
    _angle += 6.2831853f * Time::FixedDeltaTime() / _period;
    GetTransform().SetPosition(_center + _radius * Vector3(std::cos(_angle), std::sin(_angle), 0.0f));
}

void RayProbe::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_maxDistance", _maxDistance);
    Field(visitor, "_layerMask", _layerMask);
}

void RayProbe::FixedUpdate() {
    RaycastHit hit;
    const bool hitSomething =
        Physics::Raycast(GetTransform().Position(), GetTransform().Forward(), _maxDistance, _layerMask, hit);
    // Hits are compared by object name, so passing between two objects of the same name is no
    // change. The last hit starts empty, so a probe that begins clear logs nothing.
    const std::string now = hitSomething ? hit.collider->GetGameObject().Name() : std::string();
    if (now == _lastHit) return;
    _lastHit = now;
    ++_hitChanges;
    Log::Info("RayProbe: " + (now.empty() ? std::string("clear") : "hit " + now));
}

void ContactReporter::Report(const char* what, const std::string& other) {
    Log::Info(GetGameObject().Name() + ": " + what + " " + other);
}

void ContactReporter::OnCollisionEnter(const Collision& collision) {
    // Exits leave this count alone: it totals touches begun, not those still going on.
    ++_enters;
    Report("collision enter", collision.gameObject->Name());
}

void ContactReporter::OnCollisionExit(const Collision& collision) {
    Report("collision exit", collision.gameObject->Name());
}

void ContactReporter::OnTriggerEnter(Collider& other) {
    ++_enters;
    Report("trigger enter", other.GetGameObject().Name());
}

void ContactReporter::OnTriggerExit(Collider& other) {
    Report("trigger exit", other.GetGameObject().Name());
}

}  // namespace engine
