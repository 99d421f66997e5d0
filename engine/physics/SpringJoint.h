#pragma once
// A joint that pulls its anchor back towards where it stood, relative to the connected
// body, when the joint was built; rotation stays free.

#include "engine/physics/Joint.h"

namespace engine {

class SpringJoint final : public Joint {
public:
    CHOPPER_COMPONENT(SpringJoint)
    void VisitFields(FieldVisitor& visitor) override;

    float Spring() const { return _spring; }
    void SetSpring(float spring);
    float Damper() const { return _damper; }
    void SetDamper(float damper);

private:
    float _spring = 10.0f;
    float _damper = 0.2f;
};

}  // namespace engine
