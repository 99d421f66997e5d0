#pragma once
// Turns an animated character model into a loose ragdoll of the rigid bodies on its limbs,
// optionally kicking each limb off; excluded layers and tags are never touched.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"

namespace game {

class RagdollActivator final : public engine::Component {
public:
    CHOPPER_COMPONENT(RagdollActivator)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_excludeLayer", _excludeLayer);
        Field(v, "_excludeTags", _excludeTags);
    }
    void Awake() override;

    bool IsTargetRb(const engine::Rigidbody* rb) const;
    void Activate();                              // limbs simulated, then the animator off
    void Activate(const engine::Vector3& force);  // animator off, then each limb simulated and kicked
    void Inactivate();                            // limbs kinematic, then the animator on
    void Freeze();                                // limbs kinematic; the animator untouched
    const std::vector<engine::Handle<engine::Rigidbody>>& RagdollRigidbodies() const {
        return _ragdollRigidbodies;
    }

private:
    void SetAnimatorEnabled(bool enabled);
    void SetTargetsKinematic(bool isKinematic);

    int32_t _excludeLayer = 0;  // layer mask
    std::vector<std::string> _excludeTags;
    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<engine::Rigidbody>> _ragdollRigidbodies;
};

}  // namespace game
