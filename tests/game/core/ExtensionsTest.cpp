// The small helpers on transforms, scene objects, materials, lists and layer masks.
#include <gmock/gmock.h>

#include <array>

#include "game/core/LayerMaskExtensions.h"
#include "game/core/ListExtensions.h"
#include "game/core/MaterialExtensions.h"
#include "game/core/SceneObjectExtensions.h"
#include "game/core/TransformExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing_support::EngineTest;

using ExtensionsTest = EngineTest;

// Exercises the stateless helpers one by one, each test comparing a result with values worked out
// by hand. Layer masks and render modes are checked against full tables, the shuffle by
// statistics, and the transform and clone helpers on small scene objects. Only the latter need the
// engine fixture's scene. Inputs at the edges, such as a layer outside 0 to 31, an empty list or
// an unknown mode, have a defined result that callers may rely on.
TEST_F(ExtensionsTest, ContainsTestsOneBitModulo32) {
    constexpr uint32_t DAMAGE_AREA_MASK = 32768;
    for (int layer = 0; layer < 32; ++layer) {
        EXPECT_EQ(LayerMaskExtensions::Contains(DAMAGE_AREA_MASK, layer), layer == 15) << layer;
        EXPECT_EQ(LayerMaskExtensions::Contains(1u << layer, 15), layer == 15) << layer;
    }
    EXPECT_TRUE(LayerMaskExtensions::Contains(DAMAGE_AREA_MASK, 47));
    EXPECT_TRUE(LayerMaskExtensions::Contains(0x80000000u, -1));
}

TEST_F(ExtensionsTest, ShuffleOfTwoSwapsHalfTheTimeAndKeepsTheElements) {
    int swapped = 0;
    constexpr int RUNS = 4000;
    for (int i = 0; i < RUNS; ++i) {
        // The pair is made afresh in each run, so every shuffle starts from the same order and a 2
        // in front means a swap.
        std::vector<int> pair = {1, 2};
        ListExtensions::Shuffle(pair);
        swapped += pair[0] == 2 ? 1 : 0;
    }
    // About 2000 swaps are expected and 200 either way are allowed. The standard deviation is the
    // root of 4000 x 0.25, about 32, so a fair shuffle practically never fails, while one that
    // swaps always or never is far outside.
    EXPECT_NEAR(swapped, RUNS / 2, RUNS / 20);

    std::vector<int> empty;
    std::vector<int> one = {7};
    // Neither list has anything to swap; an index drawn from an empty range would fail here.
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(many);
    // Sorting removes the random order, so the comparison shows that no element was lost or
    // doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ExtensionsTest, ChangeRenderModeSetsTheBlendSetUp) {
    using MaterialExtensions::RenderMode;
    struct Case {
        RenderMode mode;
        const char* tag;
        int src, dst, zWrite;
        std::array<bool, 3> keywords;  // alpha test, blend, premultiply
        int queue;
    };
    const Case cases[] = {
        {RenderMode::Opaque, "", 1, 0, 1, {false, false, false}, -1},
        {RenderMode::Cutout, "TransparentCutout", 1, 0, 1, {true, false, false}, 2450},
        {RenderMode::Fade, "Transparent", 5, 10, 0, {false, true, false}, 3000},
        {RenderMode::Transparent, "Transparent", 1, 10, 0, {false, false, true}, 3000},
    };
    // One material goes through all the modes in turn, so each mode must also undo the one before:
    // Fade has to switch off the alpha test keyword that Cutout switched on, and Cutout has to
    // replace the queue of -1 with 2450.
    engine::Material material;
    for (const Case& c : cases) {
        MaterialExtensions::ChangeRenderMode(material, c.mode);
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(material.GetFloat("_Mode"), static_cast<float>(mode));
        EXPECT_EQ(material.GetTag("RenderType"), c.tag) << mode;
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.src) << mode;
        EXPECT_EQ(material.GetInt("_DstBlend"), c.dst) << mode;
        EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite) << mode;
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), c.keywords[0]) << mode;
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), c.keywords[1]) << mode;
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.keywords[2]) << mode;
        EXPECT_EQ(material.RenderQueue(), c.queue) << mode;
    }
    // No enumerator has the value 7. The number is still written to _Mode, while the queue of 3000
    // remains from Transparent, the last case of the loop.
    MaterialExtensions::ChangeRenderMode(material, static_cast<RenderMode>(7));
    EXPECT_EQ(material.GetFloat("_Mode"), 7.0f);
    EXPECT_EQ(material.RenderQueue(), 3000) << "an unknown mode changes nothing else";
}

TEST_F(ExtensionsTest, SetLocalRotationReplacesOneAngle) {
    engine::Transform& transform = engine::GameObject::Create("T")->GetTransform();
    transform.SetLocalEulerAngles({10, 20, 30});
    // Three different starting angles show that z alone is replaced and that x and y are neither
    // swapped nor cleared.
    TransformExtensions::SetLocalRotation(transform, TransformExtensions::ParamType::Z, 90.0f);
    const engine::Vector3 euler = transform.LocalEulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 20.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 90.0f, 1e-3f);
}

TEST_F(ExtensionsTest, CloneSitsWhereTheSourceIs) {
    engine::GameObject& parent = *engine::GameObject::Create("Parent");
    // The offset parent separates local from world values: the source is at local x 1 but world x
    // 6, so a copy that mixed the two up would miss the position check.
    parent.GetTransform().SetPosition({5, 0, 0});
    engine::GameObject& source = *engine::GameObject::Create("Source");
    source.GetTransform().SetParent(&parent.GetTransform(), false);
    source.GetTransform().SetLocalPosition({1, 2, 3});
    source.GetTransform().SetLocalEulerAngles({0, 45, 0});
    source.GetTransform().SetLocalScale({2, 2, 2});
    engine::GameObject::Create("Child")->GetTransform().SetParent(&source.GetTransform(), false);

    engine::GameObject& copy = SceneObjectExtensions::Clone(source);
    EXPECT_NE(&copy, &source);
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), source.GetTransform().LocalPosition());
    EXPECT_EQ(copy.GetTransform().LocalScale(), source.GetTransform().LocalScale());
    // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
    // where an exact comparison would not.
    EXPECT_NEAR(glm::dot(copy.GetTransform().LocalRotation(), source.GetTransform().LocalRotation()), 1.0f,
                1e-5f);
    EXPECT_EQ(copy.GetTransform().ChildCount(), 1);
    EXPECT_EQ(source.GetTransform().ChildCount(), 1) << "the source is unchanged";
}

}  // namespace
