#pragma once
// The engine's physics tested on the pieces the game builds choppers of.

#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "game/chopper/BlockHinge.h"

namespace physics_test {

// The hinge a chopper's block makes to each neighbour: the game's own, so the physics
// tuning is tested on the joint the game uses.
inline engine::HingeJoint* AddBlockHinge(engine::GameObject* from, engine::Rigidbody* to) {
    return game::AddBlockHinge(*from, *to);
}

}  // namespace physics_test
