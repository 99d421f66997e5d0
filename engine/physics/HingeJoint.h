#pragma once
// A joint that lets the two bodies turn about one axis only, with an optional spring
// towards a target angle and optional limits.

#include "engine/physics/Joint.h"

namespace engine {

struct JointSpring {
    float spring = 0.0f;          // strength pulling towards the target
    float damper = 0.0f;          // resistance to angular speed
    float targetPosition = 0.0f;  // degrees
    void VisitFields(FieldVisitor& visitor);
};

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;
    float bounciness = 0.0f;  // 0..1
    void VisitFields(FieldVisitor& visitor);
};

// Lets the bodies turn about one axis only.
class HingeJoint final : public Joint {
public:
    CHOPPER_COMPONENT(HingeJoint)
    void VisitFields(FieldVisitor& visitor) override;

    const Vector3& Axis() const { return _axis; }  // in the object's local space
    void SetAxis(const Vector3& axis);
    bool UseSpring() const { return _useSpring; }
    void SetUseSpring(bool useSpring);
    const JointSpring& Spring() const { return _spring; }
    void SetSpring(const JointSpring& spring);
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool useLimits);
    const JointLimits& Limits() const { return _limits; }
    void SetLimits(const JointLimits& limits);

    float Angle() const;  // degrees turned about the axis since the joint was built

private:
    Vector3 _axis{1.0f, 0.0f, 0.0f};
    bool _useSpring = false;
    JointSpring _spring;
    bool _useLimits = false;
    JointLimits _limits;
};

}  // namespace engine
