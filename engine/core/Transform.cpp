/*
 * Stores a local pose per transform and derives the world pose from it on demand. The setters
 * write local values and mark the transform and its descendants dirty; world getters call
 * UpdateWorld, which brings the parents up to date first and caches the result. World setters
 * convert into the parent's space and end in the local setters. The caches are filled from const
 * getters, so even reading a pose may write to this transform and its ancestors.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Bumped on every pose change anywhere, so versions never repeat for a transform.
uint64_t g_poseClock = 0;
}  // namespace

void Transform::MarkWorldDirty() {
    // Stamped even when already dirty, so a second move made before anyone reads the world pose
    // still changes PoseVersion.
    _poseStamp = ++g_poseClock;
    // Stopping here relies on a rule: below a dirty transform everything is dirty. Marking reaches
    // the whole subtree, and UpdateWorld cleans a parent before its child. If the rule broke, a
    // descendant would keep an outdated world pose.
    if (_worldDirty) return;
    _worldDirty = true;
    // Iterative walk: deep hierarchies should not grow the call stack. Poses are set all
    // the time (every body, every step), so the walk's stack is kept, not allocated anew.
    thread_local std::vector<Transform*> stack;
    stack.assign(_children.begin(), _children.end());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->_worldDirty) continue;
        t->_worldDirty = true;
        stack.insert(stack.end(), t->_children.begin(), t->_children.end());
    }
}

// The newest stamp on the way to the root: any move of this transform or of an ancestor
// stamps a value newer than every earlier one.
uint64_t Transform::PoseVersion() const {
    // Marking descendants dirty leaves their stamps alone, so the ancestors must be asked as well.
    // With a stamp of 5 here and 9 on the parent, the version is 9.
    uint64_t version = _poseStamp;
    for (const Transform* t = _parent; t != nullptr; t = t->_parent)
        version = std::max(version, t->_poseStamp);
    return version;
}

void Transform::UpdateWorld() const {
    if (!_worldDirty) return;
    // Translation * rotation * scale, built directly: every simulated body asks for this
    // each step, and three full matrix products cost more than the pose itself.
    Matrix4x4 local = glm::mat4_cast(_localRotation);
    // Scaling each column of the rotation matrix by its axis equals rotation * scale, so scale
    // applies before rotation.
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = Vector4(_localPosition, 1.0f);
    if (_parent != nullptr) {
        _localToWorld = _parent->LocalToWorldMatrix() * local;
        // Multiplied as quaternions rather than read from the matrix, so scale does not distort
        // it. Normalizing keeps rounding error from growing down a deep chain.
        _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    // The inverse is only flagged here and computed in WorldToLocalMatrix on first use, so a pose
    // that nobody inverts does not pay for it.
    _worldToLocalStale = true;
    _worldDirty = false;
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Kept at unit length, since mat4_cast expects a unit quaternion.
    _localRotation = glm::normalize(rotation);
    MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkWorldDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkWorldDirty();
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return Vector3(_localToWorld[3]);
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

// Multiplies the local scales axis by axis and ignores rotation, so it is an approximation under a
// rotated, unevenly scaled hierarchy. A child turned 90 degrees about Z under a parent scaled (2,
// 1, 1) reports (2, 1, 1), although its Y axis is the one stretched.
Vector3 Transform::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* t = _parent; t != nullptr; t = t->_parent)
        scale *= t->_localScale;
    return scale;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    if (_worldToLocalStale) {
        _worldToLocal = glm::inverse(_localToWorld);
        _worldToLocalStale = false;
    }
    return _worldToLocal;
}

void Transform::SetPosition(const Vector3& position) {
    // The parent's inverse matrix undoes its scale as well: under an unrotated parent at x = 10
    // with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent * local = world for the local rotation; the order matters because quaternion
    // products do not commute.
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (_parent != nullptr) {
        SetLocalPositionAndRotation(_parent->InverseTransformPoint(position),
                                    glm::inverse(_parent->Rotation()) * rotation);
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

Vector3 Transform::Forward() const {
    return Rotation() * VECTOR3_FORWARD;
}
Vector3 Transform::Up() const {
    return Rotation() * VECTOR3_UP;
}
Vector3 Transform::Right() const {
    return Rotation() * VECTOR3_RIGHT;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    // Rotation alone, so the vector keeps its length whatever the scale.
    return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned but not scaled, so the distance moved is in world units in both
    // modes.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion delta = Euler(eulerDegrees);
    // A delta multiplied on the left turns about the world axes, on the right about the object's
    // own axes.
    if (worldSpace) {
        SetRotation(delta * Rotation());
    } else {
        SetLocalRotation(_localRotation * delta);
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose and active state are read before the links change, as afterwards they would
    // be worked out through the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 lossy = LossyScale();
    GameObject& object = GetGameObject();
    const bool wasActive = object.ActiveInHierarchy();

    Transform* oldParent = _parent;
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    _parent = parent;
    if (parent != nullptr) parent->_children.push_back(this);
    Engine::Instance().ReparentRoot(object, oldParent, parent);

    if (keepWorldPose) {
        Vector3 scale = lossy;
        if (parent != nullptr) {
            const Vector3 parentScale = parent->LossyScale();
            // Dividing by the new parent's scale keeps the overall scale: 6 under a parent of 2
            // gives a local 3. No local value can make up for a parent axis of 0, so that axis
            // gets 0.
            scale = Vector3(parentScale.x != 0.0f ? lossy.x / parentScale.x : 0.0f,
                            parentScale.y != 0.0f ? lossy.y / parentScale.y : 0.0f,
                            parentScale.z != 0.0f ? lossy.z / parentScale.z : 0.0f);
        }
        // Written directly, because the pose call that follows marks the subtree dirty for scale
        // and pose together.
        _localScale = scale;
        SetPositionAndRotation(position, rotation);
    } else {
        // The local pose is unchanged, but the world pose now comes from a different parent.
        MarkWorldDirty();
    }

    // Moving under an inactive parent (or out from under one) changes what is active.
    const bool isActive = object.ActiveInHierarchy();
    if (wasActive != isActive && !object._constructing && !object._isAsset) {
        if (isActive) {
            Engine::Instance().Activate(object);
        } else {
            Engine::Instance().Deactivate(object);
        }
    }
}

void Transform::DetachChildren() {
    // Walks a copy, because each SetParent erases the child from _children.
    for (Transform* child : std::vector<Transform*>(_children))
        child->SetParent(nullptr, true);
}

int Transform::SiblingIndex() const {
    if (_parent == nullptr) {
        const Scene* scene = GetGameObject().GetScene();
        if (scene == nullptr) return 0;
        const auto& roots = scene->RootObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        Scene* scene = GetGameObject().GetScene();
        if (scene == nullptr) return;
        // RemoveRoot clears the object's scene pointer and AddRoot sets it again. For a root a
        // negative index appends, while in the child branch below it clamps to the first place.
        scene->RemoveRoot(&GetGameObject());
        scene->AddRoot(&GetGameObject(), index);
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places in the list without this transform: moving A to 1 in [A, B, C] gives
    // [B, A, C]. An index equal to the shortened size appends.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    // Larger than a realistic child count and still within int, so both branches of
    // SetSiblingIndex append.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Without a slash the count is npos, which makes the head the whole path.
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetGameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so when the rest of the path fails under one match the loop
        // tries the next.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->_parent != nullptr)
        root = root->_parent;
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // a transform as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
