/*
 * Awake gathers the animator and the child rigid bodies once, and each later switch walks that
 * list through IsTargetRb, so tags and layers are read afresh on every call. A body added to the
 * hierarchy after Awake is not picked up.
 */
#include "game/chopper/RagdollActivator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/LayerMaskExtensions.h"

namespace game {

void RagdollActivator::Awake() {
    _animator.Reset(GetGameObject().GetComponent<engine::Animator>());
    for (engine::Rigidbody* rb : GetGameObject().GetComponentsInChildren<engine::Rigidbody>())
        _ragdollRigidbodies.emplace_back(rb);
}

// A null body is refused first, so callers can pass a handle's Get() unchecked.
bool RagdollActivator::IsTargetRb(const engine::Rigidbody* rb) const {
    if (rb == nullptr) return false;
    const engine::GameObject& object = rb->GetGameObject();
    if (std::find(_excludeTags.begin(), _excludeTags.end(), object.Tag()) != _excludeTags.end()) return false;
    return !LayerMaskExtensions::Contains(_excludeLayer, object.Layer());
}

void RagdollActivator::Activate() {
    SetTargetsKinematic(false);
    SetAnimatorEnabled(false);
}

void RagdollActivator::Activate(const engine::Vector3& force) {
    SetAnimatorEnabled(false);
    for (const auto& rb : _ragdollRigidbodies) {
        if (!IsTargetRb(rb.Get())) continue;
        // The body must leave kinematic mode before the force is added, since a kinematic body
        // does not respond to forces.
        rb->SetIsKinematic(false);
        // Each axis is drawn separately for each limb: a force of (0, 5, 0) gives x and z around
        // -1 to 1 and y around 4 to 6, so the limbs scatter.
        const float x = engine::Random::Range(force.x - 1.0f, force.x + 1.0f);
        const float y = engine::Random::Range(force.y - 1.0f, force.y + 1.0f);
        const float z = engine::Random::Range(force.z - 1.0f, force.z + 1.0f);
        rb->AddForce({x, y, z}, engine::ForceMode::VelocityChange);
    }
}

void RagdollActivator::Inactivate() {
    SetTargetsKinematic(true);
    SetAnimatorEnabled(true);
}

void RagdollActivator::Freeze() {
    SetTargetsKinematic(true);
}

void RagdollActivator::SetAnimatorEnabled(bool enabled) {
    if (_animator) _animator->SetEnabled(enabled);
}

void RagdollActivator::SetTargetsKinematic(bool isKinematic) {
    for (const auto& rb : _ragdollRigidbodies) {
        if (IsTargetRb(rb.Get())) rb->SetIsKinematic(isKinematic);
    }
}

}  // namespace game
