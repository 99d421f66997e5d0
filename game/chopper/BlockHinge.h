#pragma once
// The hinge a body chip makes to each neighbour it touches: about the block's local z, a
// spring switched on with no strength, limits of +-90 degrees with a little bounce, and no
// collision between the two. One definition for the game, its physics tests and benchmarks.

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Adds the hinge to `block`, set up one property after another as the chip does it.
engine::HingeJoint* AddBlockHinge(engine::GameObject& block, engine::Rigidbody& target);

}  // namespace game
