// Transforms: the Euler convention, hierarchy poses and re-parenting.
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing_support::EngineTest;

TEST(EulerTest, AnglesApplyZThenXThenY) {
    const Quaternion q = Euler({90.0f, 90.0f, 0.0f});
    // X first turns forward to down; then Y turns about world up, leaving down as it is.
    EXPECT_TRUE(Approximately(q * VECTOR3_FORWARD, Vector3(0.0f, -1.0f, 0.0f)));
    // Z first turns right to up; X then turns up to forward; Y turns forward to right.
    EXPECT_TRUE(Approximately(Euler({90.0f, 90.0f, 90.0f}) * VECTOR3_RIGHT, Vector3(1.0f, 0.0f, 0.0f)));
}

TEST(EulerTest, LookRotationTurnsForwardOntoTheDirectionKeepingUpUp) {
    // The directions are not unit length, and the last points straight up, where world up cannot
    // settle which way is right. Even there the result must have a level right axis.
    const Vector3 directions[] = {{1, 0, 0}, {0, -0.2f, 1}, {-3, 2, -1}, {0, 1, 0}};
    for (const Vector3& direction : directions) {
        const Quaternion q = LookRotation(direction);
        EXPECT_TRUE(Approximately(q * VECTOR3_FORWARD, glm::normalize(direction)));
        EXPECT_NEAR((q * VECTOR3_RIGHT).y, 0.0f, 1e-5f);  // no roll
    }
    // A zero vector has no direction to look in, so the answer is no rotation at all, compared
    // exactly.
    EXPECT_EQ(LookRotation(VECTOR3_ZERO), QUATERNION_IDENTITY);
}

TEST(EulerTest, RoundTripsGiveAnglesInZeroTo360) {
    RandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        // X stays within 80 degrees either way, clear of 90, where Y and Z turn about the same
        // axis and cannot be told apart. Y and Z go well beyond 0 to 360 to exercise the wrapping.
        const Vector3 angles(random.Range(-80.0f, 80.0f), random.Range(-720.0f, 720.0f),
                             random.Range(-360.0f, 360.0f));
        const Quaternion q = Euler(angles);
        const Vector3 back = EulerAngles(q);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        const Quaternion again = Euler(back);
        // Rotations are compared, not angles, because different angles can describe one rotation.
        // A quaternion and its negative are the same rotation too, hence the absolute value of the
        // dot product.
        EXPECT_NEAR(std::abs(glm::dot(q, again)), 1.0f, 1e-4f)
            << angles.x << " " << angles.y << " " << angles.z;
    }
    // Minus 10 degrees must come back as 350. The second condition accepts a slightly larger
    // rounding error in x.
    EXPECT_TRUE(Approximately(EulerAngles(Euler({-10.0f, 0.0f, 0.0f})), Vector3(350.0f, 0.0f, 0.0f)) ||
                std::abs(EulerAngles(Euler({-10.0f, 0.0f, 0.0f})).x - 350.0f) < 1e-3f);
}

// Adds nothing to EngineTest, but supplies the running engine that creating objects needs. The
// Euler and random tests do without it.
class TransformTest : public EngineTest {};

TEST_F(TransformTest, ChildrenFollowTheParentPose) {
    Transform& parent = GameObject::Create("Parent")->GetTransform();
    Transform& child = GameObject::Create("Child")->GetTransform();
    child.SetParent(&parent, false);
    child.SetLocalPosition({0.0f, 0.0f, 2.0f});
    parent.SetPositionAndRotation({1.0f, 0.0f, 0.0f}, Euler({0.0f, 90.0f, 0.0f}));
    parent.SetLocalScale(Vector3(2.0f));
    // The local offset (0, 0, 2) is scaled to (0, 0, 4), turned from forward to right as (4, 0,
    // 0), then moved by the parent's (1, 0, 0), giving x = 5.
    EXPECT_TRUE(Approximately(child.Position(), Vector3(5.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Approximately(child.Forward(), VECTOR3_RIGHT));
    EXPECT_TRUE(Approximately(child.LossyScale(), Vector3(2.0f)));
    // Undoes the same steps in reverse and arrives back at the child's local position.
    EXPECT_TRUE(Approximately(parent.InverseTransformPoint(child.Position()), Vector3(0.0f, 0.0f, 2.0f)));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOnRequest) {
    Transform& parent = GameObject::Create("Parent")->GetTransform();
    parent.SetPositionAndRotation({3.0f, 1.0f, 0.0f}, Euler({0.0f, 0.0f, 45.0f}));
    Transform& child = GameObject::Create("Child")->GetTransform();
    child.SetPosition({1.0f, 2.0f, 3.0f});
    // With true, the local pose is recalculated against the moved and turned parent, so the world
    // position stays put. Detaching with true does the same in the other direction.
    child.SetParent(&parent, true);
    EXPECT_TRUE(Approximately(child.Position(), Vector3(1.0f, 2.0f, 3.0f)));
    child.SetParent(nullptr, true);
    EXPECT_TRUE(Approximately(child.Position(), Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_EQ(child.Parent(), nullptr);
    const auto& roots = SceneManager::GetActiveScene().RootObjects();
    // An object without a parent has to be listed among the scene's roots again.
    EXPECT_NE(std::find(roots.begin(), roots.end(), &child.GetGameObject()), roots.end());
}

// Moves that nobody reads in between still reach the grandchild, and its pose version
// changes with every move above it, also after it was read and moved itself.
TEST_F(TransformTest, RepeatedMovesReachDescendantsAndChangeTheirPoseVersion) {
    Transform& root = GameObject::Create("Root")->GetTransform();
    Transform& middle = GameObject::Create("Middle")->GetTransform();
    Transform& leaf = GameObject::Create("Leaf")->GetTransform();
    middle.SetParent(&root, false);
    leaf.SetParent(&middle, false);
    leaf.SetLocalPosition({0.0f, 1.0f, 0.0f});
    // Reading the position here means the later moves must also reach a leaf whose pose was
    // already asked for.
    EXPECT_TRUE(Approximately(leaf.Position(), Vector3(0.0f, 1.0f, 0.0f)));
    uint64_t seen = leaf.PoseVersion();
    // Tells whether the version changed since the last call and remembers the new one, so a second
    // call without a move in between returns false.
    const auto moved = [&] {
        const bool changed = leaf.PoseVersion() != seen;
        seen = leaf.PoseVersion();
        return changed;
    };
    root.SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(moved());
    middle.SetLocalPosition({0.0f, 0.0f, 2.0f});
    EXPECT_TRUE(moved());
    root.SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(moved());
    // Each ancestor adds its part: x = 2 from the root, z = 2 from the middle, y = 1 from the
    // leaf.
    EXPECT_TRUE(Approximately(leaf.Position(), Vector3(2.0f, 1.0f, 2.0f)));
    leaf.SetLocalPosition({1.0f, 3.0f, 0.0f});
    EXPECT_TRUE(moved());
    EXPECT_FALSE(moved());
    middle.SetLocalRotation(Euler({0.0f, 90.0f, 0.0f}));
    EXPECT_TRUE(moved());
    // The quarter turn about Y takes the leaf's (1, 3, 0) to (0, 3, -1); adding the middle's world
    // position (2, 0, 2) gives (2, 3, 1).
    EXPECT_TRUE(Approximately(leaf.Position(), Vector3(2.0f, 3.0f, 1.0f)));
}

TEST_F(TransformTest, FindWalksPathsOfDirectChildren) {
    Transform& root = GameObject::Create("Root")->GetTransform();
    Transform& a = GameObject::Create("A")->GetTransform();
    Transform& b = GameObject::Create("B")->GetTransform();
    a.SetParent(&root);
    b.SetParent(&a);
    EXPECT_EQ(root.Find("A"), &a);
    EXPECT_EQ(root.Find("A/B"), &b);
    EXPECT_EQ(root.Find("B"), nullptr) << "only direct children by name";
    b.SetAsFirstSibling();
    EXPECT_EQ(b.SiblingIndex(), 0);
}

TEST(RandomTest, RangesFollowTheirBoundsRules) {
    RandomGenerator random(1);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The whole-number range leaves out its upper bound, so only 0, 1 and 2 may appear, while
        // the float range below may return either end.
        const int value = random.Range(0, 3);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 3);
        sawMin |= value == 0;
        const float f = random.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        // Points lie anywhere within the circle, but those on the sphere must lie on its surface,
        // at length 1.
        EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
        EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(sawMin);
    // Equal bounds are allowed and give that value, although the upper bound is otherwise left
    // out.
    EXPECT_EQ(random.Range(5, 5), 5);
    RandomGenerator a(42);
    RandomGenerator b(42);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000)) << "seeded generators repeat";
}

}  // namespace
