// Rich-text markup, line breaking and alignment, glyph meshes, font files.
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/core/ContentError.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffects.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Follows text from markup to drawn quads. ParseRichText turns tags into characters that each
// carry a colour, weight and size, LayoutText breaks them into lines and places glyphs using the
// font's metrics, and Text builds a mesh with four vertices per visible glyph. The font folder is
// shared state, so the test that points it elsewhere must put it back before the layout tests ask
// for a font. Widths are compared with measured ones rather than fixed numbers, which keeps the
// layout checks independent of the exact glyph shapes.
TEST(RichTextTest, ColourTagsByNameAndHex) {
    const Color white(1, 1, 1, 1);
    const std::vector<StyledChar> chars = ParseRichText("<color=red>Em</color>pty", true, white, false, 36);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(chars[4].color, white);
    EXPECT_EQ(StripRichText("<color=#0080ff>[INFO]</color> Save Data"), "[INFO] Save Data");
    EXPECT_EQ(*ParseRichTextColor("#0080ff"), Color(0, 128 / 255.0f, 1, 1));
    EXPECT_EQ(ParseRichTextColor("green")->g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(ParseRichTextColor("#FF000080")->a, 128 / 255.0f);
    // Nested colours return to the outer one; unknown tags and unmatched closers show as written.
    const auto nested = ParseRichText("<color=red>a<color=blue>b</color>c</color>", true, white, false, 36);
    EXPECT_EQ(nested[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(StripRichText("<color=nope>x</color> <u>y"), "<color=nope>x</color> <u>y");
    EXPECT_EQ(ParseRichText("<color=red>x", false, white, false, 36).size(), 12u);
    const auto sized = ParseRichText("<b>B</b><size=72>S</size>", true, white, false, 36);
    EXPECT_TRUE(sized[0].bold);
    EXPECT_EQ(sized[1].size, 72.0f);
}

// A font folder that lacks the fonts, or holds something else under their names, is a
// content error that names the file, never a crash.
TEST(FontTest, AMissingOrBrokenFontIsAContentErrorNamingTheFile) {
    // The folder setting outlives this test, and later tests load real fonts through it, so it is
    // kept for restoring at the end.
    const std::string saved = Font::FontFolder();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "chopper_font_test";
    // Clears what an interrupted earlier run may have left, so that the missing folder really is
    // missing.
    std::filesystem::remove_all(root);
    struct Case {
        const char* folder;
        const char* expected;
    };
    for (const Case& c : {Case{"missing", "font not found"}, Case{"text", "not a TrueType font"},
                          Case{"empty", "not a TrueType font"}, Case{"folder", "not a TrueType font"}}) {
        const std::filesystem::path folder = root / c.folder;
        // Creates just the parent here. The case named missing gets no folder, and the others
        // create what they need below.
        std::filesystem::create_directories(folder.parent_path());
        const std::filesystem::path font = folder / "DejaVuSans.ttf";
        if (std::string(c.folder) == "text") {
            std::filesystem::create_directories(folder);
            std::ofstream(font) << "not a font";
        } else if (std::string(c.folder) == "empty") {
            std::filesystem::create_directories(folder);
            // The unnamed stream creates the file and closes it at once, leaving zero bytes.
            std::ofstream{font};
        } else if (std::string(c.folder) == "folder") {
            // Makes a directory with the font's file name, so the path exists but cannot be read
            // as a font.
            std::filesystem::create_directories(font);
        }
        // Changing the folder happens outside the try block: the error is expected when the font
        // is requested.
        Font::SetFontFolder(folder.string());
        try {
            Font::Get(false);
            // Unlike FAIL, this does not return from the test, so the remaining cases still run
            // and the folder is restored.
            ADD_FAILURE() << c.folder << ": no error";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(font.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    Font::SetFontFolder(saved);
    std::filesystem::remove_all(root);
}

TEST(TextLayoutTest, WrapsAtSpacesAndAlignsLines) {
    TextSettings settings;
    settings.fontSize = 40;
    settings.alignment = TextAlignment::UpperLeft;
    const Vector2 one = PreferredTextSize("Level", settings, 0);
    EXPECT_GT(one.x, 60.0f);
    // A width limit of 0 means no limit: the word stays on one line instead of breaking between
    // letters.
    EXPECT_NEAR(one.y, Font::Get(false).LineHeight(40), 1e-3f);
    EXPECT_GT(PreferredTextSize("Level 12", settings, 0).x, one.x);
    EXPECT_GT(PreferredTextSize(
                  "Level",
                  [&] {
                      // Works on a copy, so bold does not carry over into the layouts below.
                      auto b = settings;
                      b.bold = true;
                      return b;
                  }(),
                  0)
                  .x,
              one.x);

    // One and a half words wide: one word fits but two and a space do not, so three words need
    // three lines.
    const Rect narrow{0, 0, one.x * 1.5f, 400};
    const TextLayout wrapped = LayoutText("Level Level Level", settings, narrow);
    EXPECT_EQ(wrapped.lineWidths.size(), 3u);
    EXPECT_EQ(wrapped.glyphs.size(), 15u);  // spaces are not drawn
    EXPECT_NEAR(wrapped.glyphs[0].pen.x, 0.0f, 1e-3f);
    // Each word has five glyphs, so index 5 is the first letter of the second word. Y grows
    // upwards, which makes the lower line's pen smaller.
    EXPECT_LT(wrapped.glyphs[5].pen.y, wrapped.glyphs[0].pen.y);  // second line below
    EXPECT_EQ(LayoutText("a\nb", settings, narrow).lineWidths.size(), 2u);
    // A word wider than the line breaks between letters instead of running out.
    EXPECT_GT(LayoutText("Supercalifragilistic", settings, {0, 0, one.x, 400}).lineWidths.size(), 2u);

    settings.alignment = TextAlignment::MiddleRight;
    const TextLayout right = LayoutText("Level", settings, {0, 0, 500, 100});
    const PlacedGlyph& last = right.glyphs.back();
    // The pen marks where a glyph starts, so the line's right edge is the last pen plus that
    // letter's advance.
    EXPECT_NEAR(last.pen.x + Font::Get(false).Advance('l', 40), 500.0f, 1e-2f);
    settings.wrap = false;
    // The rectangle is still too narrow for the text, but with wrapping off the line runs past it.
    EXPECT_EQ(LayoutText("Level Level Level", settings, narrow).lineWidths.size(), 1u);
}

// Uses the UI fixture because a Text needs a canvas and a rectangle, unlike the plain layout tests
// above.
class TextMeshTest : public UiTest {};

TEST_F(TextMeshTest, TextBuildsOneQuadPerGlyphFromTheAtlasAndEffectsAddCopies) {
    Text* text = MakeGraphic<Text>("Caption", nullptr, {0, 0}, {600, 100});
    text->SetText("<color=#FFC83D>170</color> coins");
    UiMesh mesh;
    text->BuildMesh(mesh);
    // Three digits and five letters give 8 quads. Neither the tags nor the space produces one.
    EXPECT_EQ(mesh.vertices.size(), 8u * 4u);
    // The hex pairs FF, C8 and 3D are 255, 200 and 61, each divided by 255.
    EXPECT_EQ(mesh.vertices[0].color, Color(1.0f, 200 / 255.0f, 61 / 255.0f, 1.0f));
    EXPECT_GT(GlyphAtlas::Instance().Version(), 1u);
    for (const UiVertex& v : mesh.vertices) {
        EXPECT_TRUE(text->GetRectTransform().GetRect().Contains(v.position));
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
    auto* outline = text->GetGameObject().AddComponent<Outline>();
    outline->SetEffectColor({0, 0, 0, 1});
    text->BuildMesh(mesh);
    // Eight outline copies plus the text itself make 9 × 8 × 4 = 288 vertices.
    EXPECT_EQ(mesh.vertices.size(), 9u * 8u * 4u);
    EXPECT_EQ(mesh.vertices.front().color, Color(0, 0, 0, 1));  // outline copies draw first
    // The last vertices belong to the text proper, in its white base colour because the colour tag
    // closed before the last word.
    EXPECT_EQ(mesh.vertices.back().color, Color(1, 1, 1, 1));
    outline->SetEnabled(false);
    text->BuildMesh(mesh);
    // Back to 32 vertices in the same mesh object, so BuildMesh replaces the old contents rather
    // than adding to them.
    EXPECT_EQ(mesh.vertices.size(), 8u * 4u);
}

}  // namespace
