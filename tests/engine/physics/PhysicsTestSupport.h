/*
 * Builds sphere objects from a short description and records the contact callbacks they receive,
 * so that a test can compare a list of strings. A test fills a SphereSpec, passes it to
 * MakeSphere, advances time with Step and reads the log through Contacts. The log type is
 * registered in SetUp before a test body makes its first sphere. Entries gather for the life of
 * the object, so later expectations include the earlier events.
 */
#pragma once
// Small builders and a contact recorder for the physics tests.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace physics_test {

// Records every contact callback its object receives as "Enter:Other", "Exit:Other",
// "TriggerEnter:Other", "TriggerExit:Other".
class ContactLog final : public engine::Component {
public:
    CHOPPER_COMPONENT(ContactLog)
    void OnCollisionEnter(const engine::Collision& c) override {
        events.push_back("Enter:" + c.gameObject->Name());
    }
    void OnCollisionExit(const engine::Collision& c) override {
        events.push_back("Exit:" + c.gameObject->Name());
    }
    void OnTriggerEnter(engine::Collider& other) override {
        // Names the object that holds the collider, which for a child collider is the child and
        // not the object with the body.
        events.push_back("TriggerEnter:" + other.GetGameObject().Name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        events.push_back("TriggerExit:" + other.GetGameObject().Name());
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events)
            n += e == event ? 1 : 0;
        return n;
    }
    std::vector<std::string> events;
};

// None means a collider without any Rigidbody, which the tests use for static things.
enum class BodyKind { None, Simulated, Kinematic };

// Callers use designated initializers, which must follow the order of declaration. Reordering
// these fields breaks their code.
struct SphereSpec {
    std::string name = "Sphere";
    engine::Vector3 position{0.0f};
    float radius = 0.5f;
    int layer = 0;
    BodyKind body = BodyKind::Simulated;
    bool trigger = false;
    // Off by default, so a simulated sphere stays where it was put unless something pushes it.
    bool gravity = false;
};

inline engine::GameObject* MakeSphere(const SphereSpec& spec) {
    engine::GameObject* object = engine::GameObject::Create(spec.name);
    object->SetLayer(spec.layer);
    object->GetTransform().SetPosition(spec.position);
    auto* collider = object->AddComponent<engine::SphereCollider>();
    collider->SetRadius(spec.radius);
    collider->SetIsTrigger(spec.trigger);
    if (spec.body != BodyKind::None) {
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(spec.body == BodyKind::Kinematic);
        body->SetUseGravity(spec.gravity);
    }
    object->AddComponent<ContactLog>();
    return object;
}

// The object must carry a ContactLog, as those from MakeSphere do; the pointer is used without a
// check.
inline ContactLog& Contacts(engine::GameObject* object) {
    return *object->GetComponent<ContactLog>();
}

// A fresh engine per test with the recorder registered; Step runs fixed steps of 0.02 s.
class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TypeRegistry::Instance().RegisterComponent<ContactLog>();
    }
    void Step(int steps = 1) { StepFrames(steps, 0.02f); }
};

}  // namespace physics_test
