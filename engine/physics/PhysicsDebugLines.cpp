// Outlines of colliders and the axes of joints, for the debug view.
#include <cmath>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/WorldState.h"

namespace engine {

using namespace physics_detail;

namespace {

constexpr Color SOLID_COLOR{0.2f, 1.0f, 0.3f, 1.0f};
constexpr Color TRIGGER_COLOR{1.0f, 0.85f, 0.1f, 1.0f};
constexpr Color STATIC_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Color HINGE_COLOR{1.0f, 0.25f, 0.2f, 1.0f};
constexpr Color SPRING_COLOR{0.2f, 0.8f, 1.0f, 1.0f};
constexpr int CIRCLE_SEGMENTS = 16;

// Draws the circle as 16 chords of 22.5 degrees each. u and v must be perpendicular unit vectors,
// or the outline comes out as a skewed ellipse. The last chord ends at a full turn, which closes
// the ring.
void AddCircle(std::vector<DebugLine>& lines, const Vector3& center, const Vector3& u, const Vector3& v,
               float radius, const Color& color) {
    constexpr float STEP = 6.2831853f / CIRCLE_SEGMENTS;
    for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
        const float a = STEP * static_cast<float>(i);
        const float b = STEP * static_cast<float>(i + 1);
        lines.push_back({center + radius * (std::cos(a) * u + std::sin(a) * v),
                         center + radius * (std::cos(b) * u + std::sin(b) * v), color});
    }
}

// The pose carries no scale, so sizes come from the collider's world-space getters. A collider
// that is none of the three shapes below adds no lines.
void AddOutline(std::vector<DebugLine>& lines, const ColliderState& cs, const btTransform& pose) {
    // The trigger test comes first, so a trigger riding on a body still gets the trigger colour.
    const Color color = cs.collider->IsTrigger() ? TRIGGER_COLOR
                        : cs.body != nullptr     ? SOLID_COLOR
                                                 : STATIC_COLOR;
    const Vector3 center = FromBullet(pose.getOrigin());
    const Quaternion rotation = FromBullet(pose.getRotation());
    const Vector3 x = rotation * VECTOR3_RIGHT;
    const Vector3 y = rotation * VECTOR3_UP;
    const Vector3 z = rotation * VECTOR3_FORWARD;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(cs.collider)) {
        const float r = sphere->WorldRadius();
        AddCircle(lines, center, x, y, r, color);
        AddCircle(lines, center, y, z, r, color);
        AddCircle(lines, center, z, x, r, color);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(cs.collider)) {
        const Vector3 h = box->WorldSize() * 0.5f;
        // Bits 0, 1 and 2 of the index pick the positive side on x, y and z: corner 5 (binary 101)
        // lies at +x, -y, +z.
        auto corner = [&](int i) {
            return center + ((i & 1) ? h.x : -h.x) * x + ((i & 2) ? h.y : -h.y) * y +
                   ((i & 4) ? h.z : -h.z) * z;
        };
        for (int i = 0; i < 8; ++i) {
            for (const int bit : {1, 2, 4}) {
                // An edge joins two corners that differ in one bit. Starting only from the corner
                // where that bit is clear gives the 12 edges once each: corner 0 starts three,
                // corner 7 none.
                if ((i & bit) == 0) lines.push_back({corner(i), corner(i | bit), color});
            }
        }
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(cs.collider)) {
        const Vector3 axes[3] = {x, y, z};
        // The direction serves as an index into the axes, and the other two follow cyclically: for
        // 1 (y), u is z and v is x.
        const int d = static_cast<int>(capsule->Direction());
        const Vector3 along = axes[d];
        const Vector3 u = axes[(d + 1) % 3];
        const Vector3 v = axes[(d + 2) % 3];
        const float r = capsule->WorldRadius();
        // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5. A height
        // below the diameter is clamped to 0, which leaves a sphere.
        const float half = std::max(capsule->WorldHeight() * 0.5f - r, 0.0f);
        for (const float end : {-half, half}) {
            AddCircle(lines, center + end * along, u, v, r, color);
            AddCircle(lines, center + end * along, along, u, r, color);
            AddCircle(lines, center + end * along, along, v, r, color);
        }
        for (const Vector3& side : {u, -u, v, -v})
            lines.push_back({center - half * along + r * side, center + half * along + r * side, color});
    }
}

}  // namespace

// Appends to the list without clearing it. PrepareQuery runs first, before any collider or joint
// state is read.
void PhysicsWorld::DebugLines(std::vector<DebugLine>& lines) {
    _impl->PrepareQuery();
    for (const auto& cs : _impl->colliders) {
        if (!cs->placed) continue;
        // A collider with its own Bullet object is drawn where that object stands. A solid merged
        // into a body's shape has none, so its local pose is carried through the body; with
        // neither, the local pose is already in world space.
        const btTransform pose = cs->object            ? cs->object->getWorldTransform()
                                 : cs->body != nullptr ? cs->body->body->getWorldTransform() * cs->local
                                                       : cs->local;
        AddOutline(lines, *cs, pose);
    }
    for (const auto& js : _impl->joints) {
        if (!js->constraint || js->bodyA == nullptr) continue;
        const btTransform frame = js->bodyA->body->getWorldTransform() * js->frameA;
        const Vector3 anchor = FromBullet(frame.getOrigin());
        if (dynamic_cast<const HingeJoint*>(js->joint) != nullptr) {
            // Bullet's hinge turns about the z axis of its frame, hence column 2. Halving it and
            // drawing both ways gives a line one unit long, centred on the anchor.
            const Vector3 axis = FromBullet(frame.getBasis().getColumn(2)) * 0.5f;
            lines.push_back({anchor - axis, anchor + axis, HINGE_COLOR});
        } else {
            // With no connected body, frameB is already in world space, so the identity stands in
            // for the body's pose. The line then shows how far apart the two anchors are.
            const btTransform other =
                (js->bodyB != nullptr ? js->bodyB->body->getWorldTransform() : btTransform::getIdentity()) *
                js->frameB;
            lines.push_back({anchor, FromBullet(other.getOrigin()), SPRING_COLOR});
        }
    }
}

}  // namespace engine
