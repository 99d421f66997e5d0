#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy. World
// values are computed from the parent chain on demand and cached until something above
// changes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Transform final : public Component {
public:
    CHOPPER_COMPONENT(Transform)
    bool IsBehaviour() const override { return false; }

    // Local pose, relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return EulerAngles(_localRotation); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World pose.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Up() const;
    Vector3 Right() const;
    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = VECTOR3_UP);

    // Hierarchy.
    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool keepWorldPose = true);  // null: the scene root
    void DetachChildren();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view path) const;  // direct child by name, or "a/b/c"
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // Bumped every time this transform's world pose may have changed; the physics and
    // render modules compare it to notice moves made by game code.
    uint64_t PoseVersion() const;

private:
    friend class GameObject;
    friend class Engine;

    void MarkWorldDirty();
    void UpdateWorld() const;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable Matrix4x4 _localToWorld{1.0f};
    // Its inverse, taken when first asked for after each change: a body under a moving
    // chopper puts its simulated pose back through its parent's inverse every step.
    mutable Matrix4x4 _worldToLocal{1.0f};
    mutable bool _worldToLocalStale = true;
    mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // A dirty transform's descendants are all dirty too: a world pose is only computed
    // after its parent's, so a move need not walk a subtree that is dirty already.
    mutable bool _worldDirty = true;
    uint64_t _poseStamp = 0;  // when this transform itself was last moved; see PoseVersion
};

}  // namespace engine
