// Joints: hinges and springs as Bullet constraints, built once both bodies are in the
// world, and the hinge springs pushed by hand before each step.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

// Joint solver settings, tuned for choppers: a dozen blocks hinged to each other from
// both sides (over-constrained pairs) hanging on a stiff spring. A soft error correction
// keeps the redundant rows from fighting each other into jitter.
constexpr float JOINT_ERP = 0.4f;
constexpr float JOINT_CFM = 1e-5f;

}  // namespace

void PhysicsWorld::Impl::AddJoint(Joint& joint) {
    auto state = std::make_unique<JointState>();
    state->joint = &joint;
    joint._state = state.get();
    ConfigureFrames(*state);
    joints.push_back(std::move(state));
    jointsDirty = true;
}

void PhysicsWorld::Impl::RemoveJoint(Joint& joint) {
    JointState* state = joint._state;
    if (state == nullptr) return;
    DestroyConstraint(*state);
    joint._state = nullptr;
    std::erase_if(joints, [&](const auto& j) { return j.get() == state; });
}

void PhysicsWorld::Impl::DestroyConstraint(JointState& js) {
    std::erase(sprungHinges, &js);
    if (js.constraint) {
        world.removeConstraint(js.constraint.get());
        js.constraint.reset();
    }
    for (BodyState* body : {js.bodyA, js.bodyB}) {
        if (body != nullptr) std::erase(body->joints, &js);
    }
    js.bodyA = nullptr;
    js.bodyB = nullptr;
}

float PhysicsWorld::Impl::EffectiveMass(const BodyState* a, const BodyState* b) {
    const float ma = IsSimulated(a) ? a->rigidbody->Mass() : 0.0f;
    const float mb = IsSimulated(b) ? b->rigidbody->Mass() : 0.0f;
    if (ma > 0.0f && mb > 0.0f) return ma * mb / (ma + mb);
    return std::max(ma, mb);
}

// The joint frames in each body's space, from where the objects stand now: the joint
// holds them as they are (anchors are configured automatically).
void PhysicsWorld::Impl::ConfigureFrames(JointState& js) {
    const Joint& joint = *js.joint;
    const Transform& transform = joint.GetTransform();
    const btTransform poseA = PoseOf(transform);
    const Rigidbody* connected = joint.ConnectedBody();
    const btTransform poseB =
        connected != nullptr ? PoseOf(connected->GetTransform()) : btTransform::getIdentity();
    const btVector3 anchor = ToBullet(transform.TransformPoint(joint.Anchor()));
    btVector3 axis(0, 0, 1);
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        const Vector3 local = hinge->Axis();
        if (glm::length(local) > 1e-6f) axis = ToBullet(glm::normalize(local));
    }
    js.frameA.setOrigin(poseA.inverse() * anchor);
    js.frameA.setRotation(shortestArcQuat(btVector3(0, 0, 1), axis));
    js.frameB = poseB.inverse() * poseA * js.frameA;
    js.configured = true;
}

bool PhysicsWorld::Impl::SpringWorks(const HingeJoint& hinge) {
    const JointSpring& spring = hinge.Spring();
    return hinge.UseSpring() && (spring.spring > 0.0f || spring.damper > 0.0f);
}

// Every hinge is Bullet's own: five rows, and a limit row only while the limit is
// reached. A working spring is a torque added before each step (ApplyHingeSprings), so
// it never softens the limits: Bullet's 6-dof spring constraint let a sprung hinge stop
// short of its limit by more the stronger the spring was.
std::unique_ptr<btTypedConstraint> PhysicsWorld::Impl::MakeHinge(const HingeJoint& hinge,
                                                                 const JointState& js, btRigidBody& a,
                                                                 btRigidBody& b) {
    const JointLimits& limits = hinge.Limits();
    const float low = std::min(limits.min, limits.max) * DEG_TO_RAD;
    const float high = std::max(limits.min, limits.max) * DEG_TO_RAD;
    const float bounce = std::clamp(limits.bounciness, 0.0f, 1.0f);
    auto constraint = std::make_unique<btHingeConstraint>(a, b, js.frameA, js.frameB, false);
    if (hinge.UseLimits()) {
        constraint->setLimit(low, high, 1.0f, 1.0f, bounce);
    }
    constraint->setParam(BT_CONSTRAINT_ERP, JOINT_ERP);
    constraint->setParam(BT_CONSTRAINT_CFM, JOINT_CFM);
    constraint->setParam(BT_CONSTRAINT_STOP_ERP, JOINT_ERP);
    constraint->setParam(BT_CONSTRAINT_STOP_CFM, JOINT_CFM);
    return constraint;
}

// How readily a simulated body turns about `axis` (0: it does not turn).
float PhysicsWorld::Impl::InverseInertiaAbout(const btRigidBody& body, const btVector3& axis) {
    if (body.getInvMass() <= 0.0f) return 0.0f;
    return std::max(axis.dot(body.getInvInertiaTensorWorld() * axis), 0.0f);
}

// The springs of sprung hinges turn both bodies towards the target angle. The push is
// explicit, so strength and damping are held to what one step can integrate for the
// bodies' own inertia about the axis (k dt^2 / I <= 1, c dt / I <= 1), whatever holds
// them in place.
void PhysicsWorld::Impl::ApplyHingeSprings(float dt) {
    if (dt <= 0.0f) return;
    for (JointState* js : sprungHinges) {
        auto* constraint = static_cast<btHingeConstraint*>(js->constraint.get());
        const auto& hinge = static_cast<const HingeJoint&>(*js->joint);
        btRigidBody& a = constraint->getRigidBodyA();
        btRigidBody& b = constraint->getRigidBodyB();
        const btTransform frame = a.getWorldTransform() * js->frameA;
        const btVector3 axis = frame.getBasis().getColumn(2);
        const float inverse = InverseInertiaAbout(a, axis) + InverseInertiaAbout(b, axis);
        if (inverse <= 0.0f) continue;
        const float inertia = 1.0f / inverse;
        const JointSpring& spring = hinge.Spring();
        const float stiffness = std::min(std::max(spring.spring, 0.0f), inertia / (dt * dt));
        const float damping = std::min(std::max(spring.damper, 0.0f), inertia / dt);
        const float angle = constraint->getHingeAngle();
        const float speed = axis.dot(a.getAngularVelocity() - b.getAngularVelocity());
        float error = angle - spring.targetPosition * DEG_TO_RAD;
        error = std::remainder(error, 2.0f * SIMD_PI);
        const float torque = -stiffness * error - damping * speed;
        if (torque == 0.0f) continue;
        a.applyTorque(axis * torque);
        b.applyTorque(axis * -torque);
        a.activate();
        b.activate();
    }
}

std::unique_ptr<btTypedConstraint> PhysicsWorld::Impl::MakeSpring(const SpringJoint& spring,
                                                                  const JointState& js, float mass,
                                                                  btRigidBody& a, btRigidBody& b) const {
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, js.frameA, js.frameB, RO_XYZ);
    constraint->setLinearLowerLimit(btVector3(1, 1, 1));
    constraint->setLinearUpperLimit(btVector3(-1, -1, -1));
    constraint->setAngularLowerLimit(btVector3(1, 1, 1));
    constraint->setAngularUpperLimit(btVector3(-1, -1, -1));
    // The spring acts as an explicit force each step; keep it below what the step
    // can integrate (omega * dt <= 1.5) or it would feed energy in.
    const float dt = engine.GetTime().fixedDeltaTime;
    float stiffness = std::max(spring.Spring(), 0.0f);
    if (mass > 0.0f) stiffness = std::min(stiffness, 2.25f * mass / (dt * dt));
    const float damping =
        mass > 0.0f ? std::min(std::max(spring.Damper(), 0.0f), mass / dt) : std::max(spring.Damper(), 0.0f);
    for (int i = 0; i < 3; ++i) {
        constraint->enableSpring(i, true);
        constraint->setStiffness(i, stiffness, false);
        constraint->setDamping(i, damping, false);
        constraint->setEquilibriumPoint(i, 0.0f);
    }
    SetStopParams(*constraint);
    return constraint;
}

void PhysicsWorld::Impl::SetStopParams(btGeneric6DofSpring2Constraint& constraint) {
    for (int i = 0; i < 6; ++i) {
        constraint.setParam(BT_CONSTRAINT_STOP_ERP, JOINT_ERP, i);
        constraint.setParam(BT_CONSTRAINT_STOP_CFM, JOINT_CFM, i);
    }
}

void PhysicsWorld::Impl::BuildJoint(JointState& js) {
    DestroyConstraint(js);
    js.dirty = false;
    Joint& joint = *js.joint;
    const Rigidbody* own = joint.GetGameObject().GetComponent<Rigidbody>();
    if (own == nullptr || own->_state == nullptr) {
        if (!js.reported && own == nullptr) {
            Log::Error(std::string(joint.TypeName()) + " on '" + joint.GetGameObject().Name() +
                       "' needs a Rigidbody on the same object");
        }
        js.reported = true;
        return;
    }
    const Rigidbody* connected = joint.ConnectedBody();
    if (joint.IsConnectedBodyLost() || connected == own) return;
    if (connected != nullptr && connected->_state == nullptr) return;  // until it is back
    BodyState* a = own->_state;
    BodyState* b = connected != nullptr ? connected->_state : nullptr;
    if (!js.configured) ConfigureFrames(js);
    btRigidBody& bodyB = b != nullptr ? *b->body : btTypedConstraint::getFixedBody();
    std::unique_ptr<btTypedConstraint> constraint;
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        constraint = MakeHinge(*hinge, js, *a->body, bodyB);
    } else if (const auto* spring = dynamic_cast<const SpringJoint*>(&joint)) {
        constraint = MakeSpring(*spring, js, EffectiveMass(a, b), *a->body, bodyB);
    } else {
        return;
    }
    world.addConstraint(constraint.get(), !joint.EnableCollision());
    js.constraint = std::move(constraint);
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint); hinge != nullptr && SpringWorks(*hinge))
        sprungHinges.push_back(&js);
    js.bodyA = a;
    js.bodyB = b;
    a->joints.push_back(&js);
    if (b != nullptr) b->joints.push_back(&js);
    a->body->activate(true);
    if (b != nullptr) b->body->activate(true);
}

}  // namespace engine
