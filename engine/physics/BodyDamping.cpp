/*
 * Scales a body's linear and angular velocity by (1 - damping) to the power of the step length.
 */
#include "engine/physics/BodyDamping.h"

namespace engine::physics_detail {

void BodyDamping::Apply(btRigidBody& body, float step) {
    // The cached dampings start at -1, which no body has, so the first call takes the powers.
    if (body.getLinearDamping() != _linear || body.getAngularDamping() != _angular || step != _step) {
        _linear = body.getLinearDamping();
        _angular = body.getAngularDamping();
        _step = step;
        _linearKeep = btPow(btScalar(1) - _linear, step);
        _angularKeep = btPow(btScalar(1) - _angular, step);
    }
    body.setLinearVelocity(body.getLinearVelocity() * _linearKeep);
    body.setAngularVelocity(body.getAngularVelocity() * _angularKeep);
}

}  // namespace engine::physics_detail
