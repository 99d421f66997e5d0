// Anchors, pivots, sizes and conversions of rect transforms; the canvas scaler; the safe area.
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SafeArea.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Checks how a rectangle's anchors, pivot and size delta become a size and a place, and how screen
// points map back into it. Most cases hang off the fixture's canvas, whose scaler turns the window
// size into canvas units, so tests that change Screen call UpdateCanvases before reading sizes or
// corners. Local positions are measured from the parent's pivot, and world corners on the canvas
// are in screen pixels. The safe-area test at the end expresses a pixel rectangle as anchors.
class RectTransformTest : public UiTest {};

// Size is the anchor span times the parent's size plus the size delta. The local position is the
// point at the pivot's fraction between the anchors, plus the anchored position. For the stretched
// case with its pivot low left, the size is 400 - 20 by 200 - 40, and the position is (-200 + 10,
// -100 + 20) = (-190, -80).
TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 size, localPosition;
    };
    // Parent: 400 × 200 with its pivot at the centre, so its rectangle spans -200..200, -100..100.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 60}, {50, 60}, {10, 20}},
        {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 60}, {50, 60}, {190, 90}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {0, 0}},
        {"stretched, pivot low left", {0, 0}, {1, 1}, {0, 0}, {10, 20}, {-20, -40}, {380, 160}, {-190, -80}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {400, 30}, {0, -95}},
        {"left column at a third",
         {0.25f, 0},
         {0.25f, 1},
         {0.5f, 0.5f},
         {0, 0},
         {40, 0},
         {40, 200},
         {-100, 0}},
    };
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    for (const Case& c : cases) {
        RectTransform* child = MakeRect(c.name, parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->Size(), c.size) << c.name;
        const Vector3 local = child->GetTransform().LocalPosition();
        EXPECT_EQ(Vector2(local.x, local.y), c.localPosition) << c.name;
        // GetRect is measured from the rectangle's own pivot, so its minimum is minus pivot times
        // size, wherever the rectangle is placed.
        EXPECT_EQ(child->GetRect().Min(), -c.pivot * c.size) << c.name;
    }
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildrenAndKeepsTheirOffsets) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform* corner = MakeRect("Corner", parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* fill = MakeRect("Fill", parent);
    fill->StretchToParent();

    parent->SetSizeDelta({600, 300});
    // The parent's upper-right corner moves from (200, 100) to (300, 150), and the offset of -10
    // on both axes then gives (290, 140).
    EXPECT_EQ(corner->GetTransform().LocalPosition(), Vector3(290, 140, 0));
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(-10, -10));
    // Stretched to its parent, the child takes its whole new size without a call of its own.
    EXPECT_EQ(fill->Size(), Vector2(600, 300));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({50, 50});  // local (-150, -50)
    child->GetTransform().SetLocalPosition({-100, -40, 0});
    // The anchor is the parent's lower-left corner at (-200, -100), so the local place (-100, -40)
    // is (100, 60) from it.
    EXPECT_EQ(child->AnchoredPosition(), Vector2(100, 60));
    // A later resize of the parent keeps the moved offset from the anchor.
    parent->SetSizeDelta({800, 200});
    // At width 800 the anchor lies at x -400, and the kept offset of 100 gives -300. The height is
    // unchanged, so y stays.
    EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3(-300, -40, 0));
}

TEST_F(RectTransformTest, WorldCornersAndScreenToLocalFollowScaleAndPlace) {
    RectTransform* panel = MakeRect("Panel", nullptr, {100, -200}, {200, 100});
    // Scaling enlarges the rectangle on screen but leaves its size delta at 200 × 100, which is
    // what makes the conversion below worth checking.
    panel->GetTransform().SetLocalScale({2, 2, 1});
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    // Canvas centre (540, 960) + (100, -200), then ±(200, 100) for the doubled half size.
    EXPECT_EQ(corners[0], Vector3(440, 660, 0));
    EXPECT_EQ(corners[2], Vector3(840, 860, 0));

    Vector2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*panel, {840, 860}, nullptr, local));
    // Local points are in units before scaling: the corner is (200, 100) pixels from the centre at
    // (640, 760), and halving gives (100, 50).
    EXPECT_EQ(local, Vector2(100, 50));
    EXPECT_TRUE(RectangleContainsScreenPoint(*panel, {500, 700}));
    // The left edge is at x 440, so this point misses by 10 pixels.
    EXPECT_FALSE(RectangleContainsScreenPoint(*panel, {430, 700}));
}

TEST_F(RectTransformTest, ScreenToLocalThroughACameraMeetsTheRectanglePlane) {
    // A world-space panel 10 units ahead of a camera at the origin looking along +Z.
    GameObject* object = GameObject::Create("WorldPanel");
    object->AddComponent<RectTransform>()->SetSizeDelta({4, 4});
    object->GetTransform().SetPosition({0, 0, 10});
    // The aspect has to match the 1080 × 1920 screen, since the conversion to pixels and back uses
    // the screen's size.
    const Matrix4x4 projection = glm::perspectiveLH(glm::radians(60.0f), 1080.0f / 1920.0f, 0.1f, 100.0f);
    const Matrix4x4 view = glm::lookAtLH(Vector3(0), Vector3(0, 0, 1), Vector3(0, 1, 0));
    const Matrix4x4 viewProjection = projection * view;
    // The point lies in the panel's plane at z 10. The panel is unrotated and centred on the view
    // axis, so the local answer must equal the world x and y.
    const Vector2 screen = WorldToScreenPoint(viewProjection, {1, -1.5f, 10});
    Vector2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*object->GetComponent<RectTransform>(), screen,
                                                   &viewProjection, local));
    EXPECT_NEAR(local.x, 1.0f, 1e-3f);
    EXPECT_NEAR(local.y, -1.5f, 1e-3f);
    EXPECT_NEAR(WorldToScreenPoint(viewProjection, {0, 0, 10}).x, 540.0f, 1e-3f);

    // The same through a scene camera, as the build window's finger hint finds its target.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(60.0f);
    const Vector3 screenPoint = camera->WorldToScreenPoint({1, -1.5f, 10});
    ASSERT_TRUE(ScreenPointToLocalPoint(*object->GetComponent<RectTransform>(),
                                        {screenPoint.x, screenPoint.y}, camera, local));
    EXPECT_NEAR(local.x, 1.0f, 1e-3f);
    EXPECT_NEAR(local.y, -1.5f, 1e-3f);
}

TEST_F(RectTransformTest, ScalerFitsTheReferenceResolutionAtTwoWindowSizes) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio and match 1 the height ratio against 1080 × 1920. In the last
    // case the ratios are 2 and 1, and blending their logarithms gives √2, where a plain average
    // would give 1.5.
    const Case cases[] = {
        {540, 960, 0.0f, 0.5f},                 // half the reference: everything at half size
        {1080, 2340, 0.0f, 1.0f},               // taller phone, matching width
        {1080, 2340, 1.0f, 2340.0f / 1920.0f},  // matching height
        {2160, 1920, 0.5f, std::sqrt(2.0f)},    // log blend of 2 and 1
    };
    CanvasScaler* scaler = _canvas->GetGameObject().GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        scaler->SetMatchWidthOrHeight(c.match);
        // Applies the new window size and match value at once, without stepping a frame.
        UiSystem::UpdateCanvases();
        EXPECT_NEAR(_canvas->ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
        const RectTransform& rect = *_canvas->GetGameObject().GetComponent<RectTransform>();
        // The canvas is the window divided by the scale, so 540 pixels at scale 0.5 are 1080
        // units.
        EXPECT_NEAR(rect.RectWidth(), c.width / c.scale, 1e-2f);
        EXPECT_NEAR(rect.RectHeight(), c.height / c.scale, 1e-2f);
    }
    // A top-right element keeps its distance from the corner in reference units.
    Screen::SetSize(540, 960);
    scaler->SetMatchWidthOrHeight(0.0f);
    RectTransform* coin = MakeRect("Coin", nullptr);
    coin->SetAnchors({1, 1}, {1, 1});
    // With the pivot also in the upper-right corner, corner 2 is the anchored point itself. Its
    // distance of 40 units is 20 pixels at scale 0.5.
    coin->SetPivot({1, 1});
    coin->SetAnchoredPosition({-40, -40});
    UiSystem::UpdateCanvases();
    Vector3 corners[4];
    coin->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 540.0f - 20.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960.0f - 20.0f, 1e-3f);
}

// The phone reference with Expand: at every portrait shape from 9:16 to 9:21 the whole
// 1080 x 2340 reference fits, so a control inside it or anchored to an edge stays on screen.
TEST_F(RectTransformTest, ExpandKeepsThePhoneReferenceOnScreenFromNineBySixteenToTwentyOne) {
    struct Case {
        int width, height;
        float canvasWidth, canvasHeight;
    };
    // Expand takes the smaller of the two ratios. At 540 × 960 these are 0.5 and 960 / 2340, so
    // the height decides and the width becomes 1316.25 units. At 540 × 1260 the width decides, and
    // the height grows to 2520.
    const Case cases[] = {
        {540, 960, 2340.0f * 540.0f / 960.0f, 2340.0f},  // 9:16: wider than the reference
        {540, 1170, 1080.0f, 2340.0f},                   // the reference's own shape
        {540, 1260, 1080.0f, 2520.0f},                   // 9:21: taller than the reference
        {1080, 1920, 2340.0f * 1080.0f / 1920.0f, 2340.0f},
    };
    CanvasScaler* scaler = _canvas->GetGameObject().GetComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 2340});
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    scaler->SetMatchWidthOrHeight(1.0f);  // ignored by Expand
    // It is as wide as the reference and its lower edge lies at -1160, 10 units above the
    // reference's bottom at -1170, so a slightly larger scale would push it off the screen.
    RectTransform* slider =
        MakeRect("Slider", nullptr, {0, -1100}, {1080, 120});  // the reference's bottom row
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        UiSystem::UpdateCanvases();
        const RectTransform& rect = *_canvas->GetGameObject().GetComponent<RectTransform>();
        EXPECT_NEAR(rect.RectWidth(), c.canvasWidth, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(rect.RectHeight(), c.canvasHeight, 0.05f) << c.width << "x" << c.height;
        Vector3 corners[4];
        slider->GetWorldCorners(corners);
        // The slider touches the side edges exactly when the width decides the scale, so the
        // limits allow for rounding.
        EXPECT_GE(corners[0].x, -1e-3f) << c.width << "x" << c.height;
        EXPECT_GE(corners[0].y, -1e-3f) << c.width << "x" << c.height;
        EXPECT_LE(corners[2].x, c.width + 1e-3f) << c.width << "x" << c.height;
    }
    // Shrink is the other way round: the reference covers the screen.
    scaler->SetScreenMatchMode(ScreenMatchMode::Shrink);
    Screen::SetSize(540, 960);
    UiSystem::UpdateCanvases();
    // Shrink takes the larger ratio, here 540 / 1080 rather than 960 / 2340.
    EXPECT_NEAR(_canvas->ScaleFactor(), 0.5f, 1e-5f);
}

TEST_F(RectTransformTest, SafeAreaAnchorsOfATallPhone) {
    Screen::SetSize(1080, 2340);
    // The rectangle is x, y, width and height with y from the bottom: 80 pixels are left out below
    // and 2340 - 2250 = 90 above.
    Screen::SetSafeArea({0, 80, 1080, 2170});
    const AnchorPair anchors = SafeAreaAnchors(Screen::SafeArea(), 1080, 2340);
    EXPECT_EQ(anchors.min, Vector2(0, 80.0f / 2340.0f));
    EXPECT_EQ(anchors.max, Vector2(1, 2250.0f / 2340.0f));

    UiSystem::UpdateCanvases();
    // Starts with an offset and a size, so the zero size delta below must come from FitToSafeArea.
    RectTransform* panel = MakeRect("SafePanel", nullptr, {33, 44}, {10, 10});
    FitToSafeArea(*panel);
    EXPECT_EQ(panel->SizeDelta(), Vector2(0, 0));
    EXPECT_EQ(panel->AnchorMin(), anchors.min);
    Screen::ClearSafeArea();
    // Once cleared, the safe area reaches the screen's top and right edges again.
    EXPECT_EQ(SafeAreaAnchors(Screen::SafeArea(), 1080, 2340).max, Vector2(1, 1));
    ASSERT_TRUE(ParseSafeArea("0,80,1080,2170"));
    // Spaces around the numbers are accepted, while three numbers or a zero width give no result.
    EXPECT_EQ(ParseSafeArea(" 0, 80 ,1080,2170 ")->height, 2170.0f);
    EXPECT_FALSE(ParseSafeArea("0,80,1080"));
    EXPECT_FALSE(ParseSafeArea("0,80,0,2170"));
}

}  // namespace
