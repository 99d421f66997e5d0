#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

namespace {

using engine::DrawList2D;

TEST(DrawList2DTest, ConsecutiveShapesWithTheSameStateShareOneCommand) {
    DrawList2D list;
    engine::Texture atlas(4, 4);
    list.AddRect({0, 0}, {10, 10}, engine::Color(1.0f));
    list.AddRect({20, 0}, {30, 10}, engine::Color(1.0f));
    list.SetTexture(&atlas);
    list.AddRect({0, 20}, {10, 30}, engine::Color(1.0f));
    list.SetClip(engine::ScreenRect{0, 0, 50, 50});
    list.AddRect({0, 40}, {10, 50}, engine::Color(1.0f));
    list.SetClip(engine::ScreenRect{0, 0, 50, 50});
    list.AddRect({20, 40}, {30, 50}, engine::Color(1.0f));

    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
    EXPECT_EQ(list.Commands()[1].texture, &atlas);
    EXPECT_EQ(list.Commands()[1].firstIndex, 12u);
    EXPECT_EQ(list.Commands()[2].indexCount, 12u);
    EXPECT_EQ(list.Vertices().size(), 20u);
}

TEST(DrawList2DTest, AppendRebasesIndicesAndKeepsCommandState) {
    DrawList2D first;
    first.AddRect({0, 0}, {1, 1}, engine::Color(1.0f));
    DrawList2D second;
    second.SetBlend(engine::BlendMode2D::Additive);
    second.AddRect({5, 5}, {6, 6}, engine::Color(0.5f));
    first.Append(second);

    ASSERT_EQ(first.Commands().size(), 2u);
    EXPECT_EQ(first.Commands()[1].blend, engine::BlendMode2D::Additive);
    const uint32_t index = first.Indices()[first.Commands()[1].firstIndex];
    EXPECT_EQ(first.Vertices()[index].position, engine::Vector2(5, 5));
}

TEST(TextureTest, PixelsRoundTripAndEveryWriteBumpsTheVersion) {
    engine::Texture texture(3, 2, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    const uint64_t before = texture.Version();
    texture.SetPixel(2, 1, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_GT(texture.Version(), before);
    EXPECT_NEAR(texture.GetPixel(2, 1).g, 0.5f, 1.0f / 255.0f);
    EXPECT_EQ(texture.GetPixel(3, 0), engine::Color(0.0f));  // outside
    texture.SetPixel(-1, 0, engine::Color(1.0f));            // ignored
    EXPECT_EQ(texture.Pixels().size(), 3u * 2u * 4u);
    engine::Texture empty(0, -4);
    EXPECT_EQ(empty.Width(), 1);
}

}  // namespace
