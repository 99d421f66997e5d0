#pragma once
// A piece that can sit at the far end of a body chip's hinge and keeps a list of joints.
// Only body chips fill their lists; entries may name joints destroyed since, and every
// reader skips those.

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/HingeJoint.h"

namespace game {

using JointList = std::vector<engine::Handle<engine::HingeJoint>>;

class IConnectableObject {
public:
    virtual ~IConnectableObject() = default;
    virtual const JointList& ConnectedJoints() const = 0;
    virtual void SetConnectedJoints(JointList joints) = 0;
    virtual void RemoveJoint(const engine::HingeJoint* joint) = 0;  // first equal entry; the joint lives on
};

// RemoveJoint as every implementer does it.
void RemoveFirstJoint(JointList& joints, const engine::HingeJoint* joint);

}  // namespace game
