// The draw lists the canvases hand to the renderer.
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class CanvasRendererTest : public UiTest {};

// Covers the whole way from canvas units to pixels: one list per canvas in ascending sort order,
// each paired with that order.
TEST_F(CanvasRendererTest, GraphicsBecomeScreenPixelTrianglesInSortOrder) {
    Screen::SetSize(540, 960);  // half the reference: the canvas scales by 0.5
    UiSystem::UpdateCanvases();
    Image* panel = MakeGraphic("Panel", nullptr, {100, 0}, {200, 100});
    panel->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    Canvas* popup = MakeCanvas("Popup", 3);
    Text* caption = MakeGraphic<Text>("Caption", popup, {0, 0}, {400, 100});
    caption->SetText("Level 1");
    Image* hidden = MakeGraphic("Hidden", nullptr);
    hidden->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f);

    const auto lists = BuildUiDrawLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].first, 0);
    EXPECT_EQ(lists[1].first, 3);
    const DrawList2D& first = lists[0].second;
    ASSERT_EQ(first.Vertices().size(), 4u);  // the hidden image is skipped
    // The canvas centre is at (270, 480). At scale 0.5 the offset of 100 becomes 50 pixels and the
    // 200 by 100 size becomes 100 by 50, so x runs from 270 to 370 and y from 455 to 505. Vertices
    // 0 and 2 are opposite corners.
    EXPECT_EQ(first.Vertices()[0].position, Vector2(270 + 0.5f * 0, 480 - 25));
    EXPECT_EQ(first.Vertices()[2].position, Vector2(270 + 100, 480 + 25));
    EXPECT_EQ(first.Vertices()[0].color, panel->GetColor());
    EXPECT_EQ(first.Commands()[0].texture, nullptr);
    const DrawList2D& second = lists[1].second;
    EXPECT_EQ(second.Commands()[0].texture, &GlyphAtlas::Instance().GetTexture());
    // "Level 1" has seven characters, but the space produces no quad, leaving six with four
    // vertices each.
    EXPECT_EQ(second.Vertices().size(), 6u * 4u);
}

// Hiding the mask's own graphic must not switch off its clipping. Only the page is drawn, hence
// one command and four vertices.
TEST_F(CanvasRendererTest, MasksClipAndMayHideTheirOwnGraphic) {
    Image* viewport = MakeGraphic("Viewport", nullptr, {0, 0}, {200, 200});
    viewport->GetGameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeGraphic("Page", viewport, {0, 0}, {1000, 100});
    const auto lists = BuildUiDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    const DrawList2D& list = lists[0].second;
    ASSERT_EQ(list.Commands().size(), 1u);
    ASSERT_TRUE(list.Commands()[0].clip.has_value());
    // The 200 wide viewport is centred on a 1080 wide screen, so its left edge is 540 - 100 = 440.
    // The wider page is cut by this rectangle and keeps its own four vertices.
    EXPECT_EQ(list.Commands()[0].clip->x, 440.0f);
    EXPECT_EQ(list.Commands()[0].clip->width, 200.0f);
    EXPECT_EQ(list.Vertices().size(), 4u);
}

}  // namespace
