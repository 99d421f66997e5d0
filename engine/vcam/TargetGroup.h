#pragma once
// Several transforms framed as one: a virtual camera whose follow or look-at target sits
// on an object with a target group frames the group's bounding sphere instead of the
// object itself.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

struct TargetGroupMember {
    Handle<Transform> _target;
    float _weight = 1.0f;  // 0 leaves the member out of the framing
    float _radius = 1.0f;  // world units around the target that must stay in view

    void VisitFields(FieldVisitor& v) {
        Field(v, "_target", _target);
        Field(v, "_weight", _weight);
        Field(v, "_radius", _radius);
    }
};

struct BoundingSphere {
    Vector3 center{0.0f};
    float radius = 0.0f;
};

class TargetGroup final : public Component {
public:
    CHOPPER_COMPONENT(TargetGroup)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override { Field(v, "_targets", _targets); }

    void AddMember(Transform& target, float weight, float radius);  // appended, even if present
    void RemoveMember(const Transform& target);                     // its first entry; no-op if absent
    void RemoveMemberAt(int index);                                 // even one whose target is gone
    int FindMember(const Transform& target) const;                  // index, or -1
    int MemberCount() const { return static_cast<int>(_targets.size()); }
    const TargetGroupMember& Member(int index) const { return _targets.at(static_cast<size_t>(index)); }

    // True when no member with weight above 0 still exists.
    bool IsEmpty() const;
    // Centre: the weighted average of the live members' positions; radius: the smallest
    // that holds every such member's own sphere. The group's transform when empty.
    BoundingSphere Sphere() const;

private:
    std::vector<TargetGroupMember> _targets;
};

}  // namespace engine
