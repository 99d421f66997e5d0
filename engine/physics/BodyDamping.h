#pragma once
// A body's velocity damping, as Bullet's btRigidBody::applyDamping gives it to a body
// without Bullet's additional damping (ours never have it), with the two powers taken once
// for each damping and step length instead of for every body at every step. Velocities
// come out the same to the bit.

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class BodyDamping {
public:
    void Apply(btRigidBody& body, float step);

private:
    float _linear = -1.0f;  // the damping and step the factors were taken for
    float _angular = -1.0f;
    float _step = 0.0f;
    float _linearKeep = 1.0f;
    float _angularKeep = 1.0f;
};

}  // namespace engine::physics_detail
