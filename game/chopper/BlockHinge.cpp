/*
 * Builds the hinge that lets neighbouring chips swing against each other about a single axis.
 */
#include "game/chopper/BlockHinge.h"

namespace game {

engine::HingeJoint* AddBlockHinge(engine::GameObject& block, engine::Rigidbody& target) {
    auto* joint = block.AddComponent<engine::HingeJoint>();
    joint->SetConnectedBody(&target);
    joint->SetAxis({0.0f, 0.0f, 1.0f});
    joint->SetUseSpring(true);
    // Spring and limits are edited as copies, so each takes effect only when set back on the
    // joint.
    engine::JointSpring spring = joint->Spring();
    spring.spring = 0.0f;
    spring.damper = 0.0f;
    joint->SetSpring(spring);
    joint->SetUseLimits(true);
    engine::JointLimits limits = joint->Limits();
    limits.min = -90.0f;
    limits.max = 90.0f;
    limits.bounciness = 0.1f;
    joint->SetLimits(limits);
    joint->SetEnableCollision(false);
    return joint;
}

}  // namespace game
