#pragma once
// A rigid body. Kinematic bodies follow their transform (and push simulated ones);
// simulated bodies are moved by the solver and write their world pose back to the
// transform after every fixed step, also under a moving parent. Moving a simulated body's
// transform by hand teleports it. Every setting may be switched at any time; switching
// between kinematic and simulated starts the body at rest. The body's frame is its
// object's position and rotation (not its centre of mass); inertia comes from its solid
// colliders. A body outside the world (object inactive) ignores forces and velocities.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

namespace physics_detail {
struct BodyState;
}

// Freezes in world axes; combine with |.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints flags, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}
template <>
struct EnumFlags<RigidbodyConstraints> {
    static constexpr int32_t MASK = static_cast<int32_t>(RigidbodyConstraints::FreezeAll);
};

enum class ForceMode {
    Force = 0,           // continuous, mass-dependent (N)
    Acceleration = 1,    // continuous, ignores mass
    Impulse = 2,         // instant, mass-dependent
    VelocityChange = 3,  // instant, ignores mass
};

class Rigidbody final : public Component {
public:
    CHOPPER_COMPONENT(Rigidbody)
    ~Rigidbody() override;
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& visitor) override;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Mass() const { return _mass; }
    void SetMass(float mass);  // clamped to at least 1e-4
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;  // world units per second
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const Vector3& angularVelocity);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    Vector3 Position() const;  // the body's pose in the physics world
    Quaternion Rotation() const;

    void OnEnable() override;
    void OnDisable() override;

    physics_detail::BodyState* State() const { return _state; }  // physics-internal

private:
    friend class PhysicsWorld;

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    physics_detail::BodyState* _state = nullptr;  // null while out of the world
};

}  // namespace engine
