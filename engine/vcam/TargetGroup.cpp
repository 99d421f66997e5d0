/*
 * Reduces a list of weighted targets to one bounding sphere. Members whose target is gone stay in
 * the list but are skipped by IsEmpty and Sphere, as are those without a positive weight.
 */
#include "engine/vcam/TargetGroup.h"

#include <algorithm>

namespace engine {

void TargetGroup::AddMember(Transform& target, float weight, float radius) {
    TargetGroupMember member;
    member._target.Reset(&target);
    member._weight = weight;
    member._radius = radius;
    _targets.push_back(member);
}

void TargetGroup::RemoveMember(const Transform& target) {
    const int index = FindMember(target);
    // An absent target gives index -1, which RemoveMemberAt ignores.
    RemoveMemberAt(index);
}

void TargetGroup::RemoveMemberAt(int index) {
    if (index < 0 || index >= MemberCount()) return;
    _targets.erase(_targets.begin() + index);
}

int TargetGroup::FindMember(const Transform& target) const {
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i]._target.Get() == &target) return static_cast<int>(i);
    }
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(_targets.begin(), _targets.end(),
                        [](const TargetGroupMember& m) { return m._weight > 0.0f && m._target; });
}

// The first pass finds the centre, the second the radius, and both must skip the same members.
// Targets at x = 0 and x = 4 with weights 1 and 3 and radii of 1 give the centre x = 3; their
// reaches are 4 and 2, so the radius is 4.
BoundingSphere TargetGroup::Sphere() const {
    Vector3 weighted{0.0f};
    float totalWeight = 0.0f;
    for (const TargetGroupMember& member : _targets) {
        if (member._weight <= 0.0f || !member._target) continue;
        weighted += member._target->Position() * member._weight;
        totalWeight += member._weight;
    }
    if (totalWeight <= 0.0f) return {GetTransform().Position(), 0.0f};
    BoundingSphere sphere{weighted / totalWeight, 0.0f};
    for (const TargetGroupMember& member : _targets) {
        if (member._weight <= 0.0f || !member._target) continue;
        const float reach =
            glm::length(member._target->Position() - sphere.center) + std::max(member._radius, 0.0f);
        sphere.radius = std::max(sphere.radius, reach);
    }
    return sphere;
}

}  // namespace engine
