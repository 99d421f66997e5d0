/*
 * Checks how 2D shapes are gathered into draw commands, and how textures store pixels and report
 * their edits. A draw list puts its vertices and indices in shared arrays, and a command covers a
 * run of indices drawn with one texture, clip and blend. A texture raises its version when written
 * to, and a reader that remembers a version can ask which rows have changed since then.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

namespace {

using engine::DrawList2D;

// A rectangle takes 4 vertices and 6 indices. Two plain ones make 12 indices, the textured one
// starts a second command at index 12, and the clip starts a third with two more rectangles: 5 x 4
// = 20 vertices.
TEST(DrawList2DTest, ConsecutiveShapesWithTheSameStateShareOneCommand) {
    DrawList2D list;
    engine::Texture atlas(4, 4);
    list.AddRect({0, 0}, {10, 10}, engine::Color(1.0f));
    list.AddRect({20, 0}, {30, 10}, engine::Color(1.0f));
    list.SetTexture(&atlas);
    list.AddRect({0, 20}, {10, 30}, engine::Color(1.0f));
    list.SetClip(engine::ScreenRect{0, 0, 50, 50});
    list.AddRect({0, 40}, {10, 50}, engine::Color(1.0f));
    // Setting the clip it already has must not split the command.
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
    // The second list counts its vertices from 0, so appending has to add the 4 vertices already
    // present. Without that shift this index would lead to the first list's corner at (0, 0).
    const uint32_t index = first.Indices()[first.Commands()[1].firstIndex];
    EXPECT_EQ(first.Vertices()[index].position, engine::Vector2(5, 5));
}

TEST(TextureTest, PixelsRoundTripAndEveryWriteBumpsTheVersion) {
    engine::Texture texture(3, 2, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    const uint64_t before = texture.Version();
    texture.SetPixel(2, 1, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_GT(texture.Version(), before);
    // Channels are stored as bytes, so 0.5 comes back only to within one part in 255.
    EXPECT_NEAR(texture.GetPixel(2, 1).g, 0.5f, 1.0f / 255.0f);
    EXPECT_EQ(texture.GetPixel(3, 0), engine::Color(0.0f));  // outside
    texture.SetPixel(-1, 0, engine::Color(1.0f));            // ignored
    EXPECT_EQ(texture.Pixels().size(), 3u * 2u * 4u);
    // Sizes below one are raised to one, so the texture has at least one pixel.
    engine::Texture empty(0, -4);
    EXPECT_EQ(empty.Width(), 1);
}

TEST(TextureTest, AlphaMasksKeepOneByteAPixelAndReadBackWhite) {
    engine::Texture mask(4, 2, engine::Color(0.0f), engine::TextureFormat::Alpha8);
    EXPECT_EQ(mask.Pixels().size(), 8u);
    mask.SetPixel(1, 1, engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    // Pixel (1, 1) is byte 1 * 4 + 1 = 5 in a mask 4 wide, and 0.5 * 255 = 127.5 is rounded up to
    // 128.
    EXPECT_EQ(mask.Pixels()[5], 128);
    EXPECT_NEAR(mask.GetPixel(1, 1).a, 0.5f, 1.0f / 255.0f);
    EXPECT_EQ(mask.GetPixel(1, 1).r, 1.0f);  // colour is not kept
    EXPECT_EQ(mask.GetPixel(0, 0).a, 0.0f);
    mask.Fill(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(mask.Pixels()[0], 255);
}

// What the renderer uploads again after an edit: only edited rows, unless anything else
// changed since the version it has.
TEST(TextureTest, RowEditsSinceAVersionAreKnownUntilSomethingElseChanges) {
    engine::Texture texture(8, 64);
    const uint64_t start = texture.Version();
    texture.EditRows(10, 12);
    // Row ranges exclude their end, so this write counts as rows 40 to 41.
    texture.SetPixel(3, 40, engine::Color(1.0f));
    const uint64_t afterTwo = texture.Version();
    texture.EditRows(5, 7);
    int top = -1, bottom = -1;
    // The answer is one span around the edits 10-12, 40-41 and 5-7, hence 5 to 41. Rows in between
    // are included although nobody touched them.
    ASSERT_TRUE(texture.ChangedRowsSince(start, top, bottom));
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 41);
    // The two older edits are already part of this version, which leaves the last one.
    ASSERT_TRUE(texture.ChangedRowsSince(afterTwo, top, bottom));
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 7);
    // True means that the change is known, and an empty range says there is nothing to upload.
    // False is kept for changes that rows cannot describe.
    EXPECT_TRUE(texture.ChangedRowsSince(texture.Version(), top, bottom));
    EXPECT_GE(top, bottom);  // nothing

    struct Case {
        const char* change;
        void (*apply)(engine::Texture&);
    };
    const Case wholeChanges[] = {
        {"EditPixels", [](engine::Texture& t) { t.EditPixels(); }},
        {"Fill", [](engine::Texture& t) { t.Fill(engine::Color(0.0f)); }},
        {"SetFilter", [](engine::Texture& t) { t.SetFilter(engine::TextureFilter::Point); }},
        {"Resize", [](engine::Texture& t) { t.Resize(8, 32); }},
        {"more row edits than are remembered",
         [](engine::Texture& t) {
             // The history of row edits is limited. Once it no longer reaches back to the version
             // asked about, the answer must be false, or rows would be missed.
             for (int i = 0; i < 40; ++i)
                 t.EditRows(i, i + 1);
         }},
    };
    for (const Case& c : wholeChanges) {
        engine::Texture edited(8, 64);
        const uint64_t before = edited.Version();
        // A row edit comes first in each case, so the test also shows that a remembered edit does
        // not hide the whole change after it.
        edited.EditRows(1, 2);
        c.apply(edited);
        EXPECT_FALSE(edited.ChangedRowsSince(before, top, bottom)) << c.change;
    }
}

}  // namespace
