// What lies under a point, canvas groups, and pointer routing to buttons.
#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Checks which graphic the event system finds under a point and which button a press reaches. The
// tests build canvases and graphics in canvas units measured from the centre, convert points with
// Screen, then query Events() directly or feed it pointer input. That input arrives by three
// routes: direct PointerDown, PointerMove and PointerUp calls, a polled pointer source, and
// touches queued on the input system. The last two take effect when frames are stepped, so the
// checks follow StepFrames. A press remembers where it began, and the over-UI answer depends on
// that until release.
class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, HitsAreTopmostFirstAcrossCanvasesAndSiblings) {
    Image* back = MakeGraphic("Back", nullptr, {0, 0}, {400, 400});
    Image* front = MakeGraphic("Front", nullptr, {0, 0}, {200, 200});
    Image* ghost = MakeGraphic("Ghost", nullptr, {0, 0}, {200, 200});
    // Ghost is the later sibling on the same area as Front, so it would be the second hit if it
    // still took raycasts.
    ghost->SetRaycastTarget(false);
    Canvas* popup = MakeCanvas("Popup", 5);
    Image* over = MakeGraphic("Over", popup, {50, 0}, {100, 100});
    Canvas* below = MakeCanvas("Below", -1);
    // The fourth hit: its canvas has sort order -1, so it comes after the graphics of the
    // fixture's canvas, and the hit count accounts for it.
    MakeGraphic("Under", below, {0, 0}, {1000, 1000});

    std::vector<UiHit> hits = Events().RaycastAll(Screen({60, 0}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].graphic, over);
    EXPECT_EQ(hits[1].graphic, front);
    EXPECT_EQ(hits[2].graphic, back);
    // Over is centred at x 50, so the point at x 60 lies 10 to the right of its pivot.
    EXPECT_EQ(hits[0].localPoint, Vector2(10, 0));
    // At x 150 the point is outside Over (0 to 100) and Front (-100 to 100) but still inside Back
    // (-200 to 200).
    EXPECT_EQ(Events().TopmostAt(Screen({150, 0})), &back->GetGameObject());

    // A disabled canvas takes its graphics out of the hits, just as an inactive object does below.
    popup->SetEnabled(false);
    EXPECT_EQ(Events().TopmostAt(Screen({60, 0})), &front->GetGameObject());
    front->GetGameObject().SetActive(false);
    EXPECT_EQ(Events().TopmostAt(Screen({60, 0})), &back->GetGameObject());
}

// With equal sort orders the canvas later in the hierarchy is on top. Turning one off and on must
// not move it to the end of the stack.
TEST_F(EventSystemTest, CanvasesOfOneSortOrderStackInHierarchyOrderWhateverTheirEnableOrder) {
    Canvas* first = MakeCanvas("First", 3);
    Image* lower = MakeGraphic("Lower", first);
    Canvas* second = MakeCanvas("Second", 3);
    Image* upper = MakeGraphic("Upper", second);
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &upper->GetGameObject());

    first->SetEnabled(false);  // enabled again last, still earlier in the hierarchy
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &upper->GetGameObject());
    first->SetEnabled(true);
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &upper->GetGameObject());
    // Now Second comes before First in the hierarchy, so First's graphic wins although neither
    // sort order changed.
    second->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &lower->GetGameObject());
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &upper->GetGameObject());
    Destroy(&second->GetGameObject());
    // The frame lets the destruction take effect before the query. First is already inactive, so
    // nothing is left to hit.
    StepFrames(1);
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), nullptr);
}

TEST_F(EventSystemTest, CanvasGroupsMultiplyAlphaAndCanStopRaycasts) {
    RectTransform* window = MakeRect("Window", nullptr, {0, 0}, {600, 600});
    auto* windowGroup = window->GetGameObject().AddComponent<CanvasGroup>();
    RectTransform* panel = MakeRect("Panel", window, {0, 0}, {400, 400});
    auto* panelGroup = panel->GetGameObject().AddComponent<CanvasGroup>();
    Image* icon = MakeGraphic("Icon", panel);
    Image* behind = MakeGraphic("Behind", nullptr, {0, 0}, {50, 50});
    // Made last, it would lie over the window, so it is moved to the back to be found when the
    // window lets the pointer through.
    behind->GetGameObject().GetTransform().SetAsFirstSibling();

    windowGroup->SetAlpha(0.5f);
    panelGroup->SetAlpha(0.5f);
    icon->SetAlpha(0.8f);
    // Alphas multiply down the chain: 0.5 for the window, 0.5 for the panel and 0.8 for the icon
    // give 0.2. Ignoring the parent groups drops the window's factor and leaves 0.5 × 0.8 = 0.4.
    EXPECT_FLOAT_EQ(icon->DrawColor().a, 0.2f);
    panelGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(icon->DrawColor().a, 0.4f);
    panelGroup->SetIgnoreParentGroups(false);

    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &icon->GetGameObject());
    windowGroup->SetBlocksRaycasts(false);  // the whole window lets the pointer through
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &behind->GetGameObject());
    windowGroup->SetBlocksRaycasts(true);
    windowGroup->SetAlpha(0.0f);  // invisible but still catching touches, as a hidden window must not
    EXPECT_EQ(Events().TopmostAt(Screen({0, 0})), &icon->GetGameObject());
}

// The mask limits hits on its child to the viewport's x range of -100 to 100, although Wide itself
// reaches 500. So x 90 hits and x 110 finds nothing.
TEST_F(EventSystemTest, MasksClipHits) {
    Image* viewport = MakeGraphic("Viewport", nullptr, {0, 0}, {200, 200});
    viewport->GetGameObject().AddComponent<Mask>();
    viewport->SetRaycastTarget(false);
    Image* wide = MakeGraphic("Wide", viewport, {0, 0}, {1000, 100});
    EXPECT_EQ(Events().TopmostAt(Screen({90, 0})), &wide->GetGameObject());
    EXPECT_EQ(Events().TopmostAt(Screen({110, 0})), nullptr);
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOverAnInteractableButton) {
    Image* image = MakeGraphic("Start", nullptr, {0, -600}, {400, 150});
    auto* button = image->GetGameObject().AddComponent<Button>();
    // Centred on the button and 200 wide, the label covers x -100 to 100, so the press at x 50
    // lands on it and not on the object that holds the Button.
    Image* label = MakeGraphic("Label", image, {0, 0}, {200, 50});
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    Tap({0, -600});  // on the button's own graphic
    Tap({0, -600});
    EXPECT_EQ(clicks, 2);
    Events().PointerDown(Screen({50, -600}));  // on its label: the press goes up to the button
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NE(image->Tint(), Color(1, 1, 1, 1));  // the pressed look
    Events().PointerUp(Screen({50, -600}));
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(button->IsPressed());

    Events().PointerDown(Screen({0, -600}));  // released away from it: no click
    // The press began on the button, but a click also needs the release there, so the count stays
    // at 3.
    Events().PointerMove(Screen({0, 300}));
    Events().PointerUp(Screen({0, 300}));
    EXPECT_EQ(clicks, 3);

    // The group sits on the button's own object, so a group affects its own object as well as its
    // children.
    image->GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({0, -600});
    EXPECT_EQ(clicks, 3);
    (void)label;
}

TEST_F(EventSystemTest, APressThatStartsOnTheUiIsOverTheUiForItsWholeLength) {
    Image* image = MakeGraphic("WeaponButton", nullptr, {0, -700}, {220, 220});
    image->GetGameObject().AddComponent<Button>();
    EXPECT_FALSE(Events().IsPointerOverUI());

    Events().PointerDown(Screen({0, -700}));
    EXPECT_TRUE(Events().IsPointerOverUI());
    Events().PointerMove(Screen({0, 200}));  // dragging the weapon up onto the chopper
    EXPECT_TRUE(Events().IsPointerOverUI());
    Events().PointerUp(Screen({0, 200}));
    EXPECT_FALSE(Events().IsPointerOverUI());

    // The reverse case: the press began where there is no UI, so the answer stays false even while
    // the pointer is on the button.
    Events().PointerDown(Screen({0, 200}));   // a steering press over the world
    Events().PointerMove(Screen({0, -700}));  // passing over the button does not count
    EXPECT_FALSE(Events().IsPointerOverUI());
    Events().PointerUp(Screen({0, -700}));
}

TEST_F(EventSystemTest, ThePointerSourceDrivesPressesOncePerFrame) {
    Image* image = MakeGraphic("Button", nullptr, {0, 0}, {200, 200});
    int clicks = 0;
    image->GetGameObject().AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    PointerSample sample{true, false, false, Screen({0, 0})};
    // The lambda captures sample by reference, so each change made below is what the source
    // reports on the next stepped frame.
    Events().SetPointerSource([&] { return sample; });
    StepFrames(1);
    EXPECT_TRUE(Events().IsPointerOverUI());  // a mouse hovering over the button
    sample.down = true;
    // Two frames with the pointer held must count as one press, which the single click after
    // release confirms.
    StepFrames(2);
    EXPECT_TRUE(Events().IsPointerDown());
    sample.down = false;
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    sample.position = Screen({0, 500});
    StepFrames(1);
    EXPECT_FALSE(Events().IsPointerOverUI());
}

TEST_F(EventSystemTest, TouchesFromTheInputSystemPressButtonsAndAnswerTheOverUiQuery) {
    Image* image = MakeGraphic("Button", nullptr, {0, -600}, {300, 150});
    int clicks = 0;
    image->GetGameObject().AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    InputSystem& input = *GetEngine().GetSystem<InputSystem>();
    // Without a registered query the IsPointerOverUi checks below would say nothing about the UI,
    // so the test stops here.
    ASSERT_TRUE(Input::HasPointerOverUiQuery());

    input.QueueTouch(TouchAction::Down, 7, Screen({0, -600}));
    StepFrames(1);
    // The query is asked with 0 although the touch was queued with id 7.
    EXPECT_TRUE(Input::IsPointerOverUi(0));
    input.QueueTouch(TouchAction::Move, 7, Screen({0, 400}));
    StepFrames(1);
    EXPECT_TRUE(Input::IsPointerOverUi(0));  // still the press that began on the button
    // The touch returns to the button before it lifts, so having left it in the middle of the
    // press does not forfeit the click.
    input.QueueTouch(TouchAction::Move, 7, Screen({0, -600}));
    input.QueueTouch(TouchAction::Up, 7, Screen({0, -600}));
    StepFrames(2);
    EXPECT_EQ(clicks, 1);

    input.QueueTouch(TouchAction::Down, 8, Screen({0, -600}));
    StepFrames(1);
    // The cancel comes at a point on the button, so the position cannot be what prevents the
    // click. It must still end the press, as the last check shows.
    input.QueueTouch(TouchAction::Cancel, 8, Screen({0, -600}));  // a cancelled touch never clicks
    StepFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Events().IsPointerDown());
}

}  // namespace
