// Grid and linear layout groups, the content-size fitter, and switching layout off.
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Checks where layout groups put their children and how a size fitter follows them. Each test
// builds a parent with a group, adds children, and lets layout run either at once through
// RebuildLayout or by stepping a frame. Results are read back through TopLeftInParent, which
// measures down from the upper-left corner, so the expected numbers read like padding plus cell
// steps. Settings are changed on the same objects between checks, so later expectations depend on
// the earlier ones having been overwritten.
class LayoutTest : public UiTest {
protected:
    // The upper-left corner of a child relative to its parent's upper-left corner.
    static Vector2 TopLeftInParent(RectTransform& child) {
        // Local y grows upwards, so the top distance is the parent's YMax minus the child's upper
        // edge. In a centred 400 × 200 parent, a centred 50 × 60 child at (10, 20) gives 10 - 25 +
        // 200 = 185 and 100 - (20 + 30) = 50.
        const Rect parent = child.ParentRect();
        const Vector3 local = child.GetTransform().LocalPosition();
        const Rect rect = child.GetRect();
        return {local.x + rect.XMin() - parent.XMin(), parent.YMax() - (local.y + rect.YMax())};
    }
};

TEST_F(LayoutTest, GridPlacesCellsRowByRowFromTheStartCorner) {
    RectTransform* buttons = MakeRect("AttachmentButtons", nullptr, {0, -700}, {1000, 600});
    auto* grid = buttons->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({220, 220});
    grid->SetSpacing({30, 20});
    grid->SetPadding({10, 10, 5, 5});
    std::vector<RectTransform*> cells;
    // The cells start at 50 × 50, so the later size check proves that the grid imposes its own
    // cell size.
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Button" + std::to_string(i), buttons, {0, 0}, {50, 50}));

    struct Case {
        GridConstraint constraint;
        int count;
        GridCorner corner;
        TextAlignment alignment;
        Vector2 expected[5];
    };
    // Columns step by 220 + 30 = 250 and rows by 220 + 20 = 240, from the padding at (10, 5).
    // UpperRight reverses the order within a row, while the block stays at the left. The centred
    // block is 720 × 460, so it starts at 10 + 260 / 2 = 140 and 5 + 130 / 2 = 70.
    const Case cases[] = {
        // Four columns of 220 + 30 fit in 980; the fifth cell starts the second row.
        {GridConstraint::Flexible,
         0,
         GridCorner::UpperLeft,
         TextAlignment::UpperLeft,
         {{10, 5}, {260, 5}, {510, 5}, {760, 5}, {10, 245}}},
        {GridConstraint::FixedColumnCount,
         3,
         GridCorner::UpperLeft,
         TextAlignment::UpperLeft,
         {{10, 5}, {260, 5}, {510, 5}, {10, 245}, {260, 245}}},
        {GridConstraint::FixedColumnCount,
         3,
         GridCorner::UpperRight,
         TextAlignment::UpperLeft,
         {{510, 5}, {260, 5}, {10, 5}, {510, 245}, {260, 245}}},
        // Centred: the 3-column block of 720 sits in the middle of the padded 980 × 590.
        {GridConstraint::FixedColumnCount,
         3,
         GridCorner::UpperLeft,
         TextAlignment::MiddleCenter,
         {{140, 70}, {390, 70}, {640, 70}, {140, 310}, {390, 310}}},
    };
    for (const Case& c : cases) {
        grid->SetConstraint(c.constraint);
        // The Flexible case carries a count of 0, which is not passed on. It also runs first,
        // before a count has been set on this grid.
        if (c.count > 0) grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetChildAlignment(c.alignment);
        RebuildLayout(*buttons);
        for (int i = 0; i < 5; ++i) {
            // Since c refers into the array, the pointer difference is the index of the case.
            EXPECT_EQ(TopLeftInParent(*cells[i]), c.expected[i]) << "cell " << i << " case " << &c - cases;
            EXPECT_EQ(cells[i]->Size(), Vector2(220, 220));
        }
    }
}

TEST_F(LayoutTest, FitterSizesTheGridToItsCellsAndLayoutOffKeepsPlaces) {
    RectTransform* buttons = MakeRect("AttachmentButtons", nullptr, {0, -700}, {0, 0});
    auto* grid = buttons->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({220, 220});
    grid->SetSpacing({40, 40});
    grid->SetConstraint(GridConstraint::FixedRowCount);
    // One fixed row makes the three cells run sideways, so the fitted width grows with the number
    // of active children.
    grid->SetConstraintCount(1);
    grid->SetPadding({20, 20, 10, 10});
    auto* fitter = buttons->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(MakeRect("Button" + std::to_string(i), buttons));
    StepFrames(1);
    // The width is 780 and the height 240, though the rectangle was created with size zero.
    EXPECT_EQ(buttons->Size(), Vector2(20 + 3 * 220 + 2 * 40 + 20, 10 + 220 + 10));
    const Vector3 thirdPlace = cells[2]->GetTransform().Position();

    // The build window's next-frame switch-off: hiding a button leaves the others in place.
    fitter->SetEnabled(false);
    grid->SetEnabled(false);
    // Hiding the middle cell would normally pull the third one left. With both components off,
    // neither the place nor the width of 780 may change.
    cells[1]->GetGameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(cells[2]->GetTransform().Position(), thirdPlace);
    EXPECT_EQ(buttons->Size().x, 780.0f);
    // Switched back on, the grid closes the gap.
    fitter->SetEnabled(true);
    grid->SetEnabled(true);
    StepFrames(1);
    // An inactive child takes no cell, so the width falls to 520 and the third button moves into
    // the second column at 20 + 220 + 40 = 280.
    EXPECT_EQ(buttons->Size().x, 20 + 2 * 220 + 40 + 20);
    EXPECT_EQ(TopLeftInParent(*cells[2]), Vector2(280, 10));
}

TEST_F(LayoutTest, LinearGroupsStackWithSpacingAndShareSpareRoom) {
    RectTransform* row = MakeRect("Tabs", nullptr, {0, 0}, {600, 100});
    auto* group = row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(20);
    group->SetPadding({10, 10, 0, 0});
    // Expansion is turned off first so that the children keep their own sizes and pack from the
    // left.
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(TextAlignment::MiddleLeft);
    RectTransform* a = MakeRect("A", row, {0, 0}, {100, 50});
    RectTransform* b = MakeRect("B", row, {0, 0}, {200, 80});
    RebuildLayout(*row);
    // A starts after the padding of 10 and is centred vertically at (100 - 50) / 2 = 25. B follows
    // at 10 + 100 + 20 = 130, and (100 - 80) / 2 = 10.
    EXPECT_EQ(TopLeftInParent(*a), Vector2(10, 25));
    EXPECT_EQ(TopLeftInParent(*b), Vector2(130, 10));

    // Controlling sizes with force-expand: each takes its preferred width plus an equal
    // share of the room left, and the full height.
    group->SetChildControlSize(true, true);
    group->SetChildForceExpand(true, true);
    a->GetGameObject().AddComponent<LayoutElement>()->SetPreferredSize({100, -1});
    b->GetGameObject().AddComponent<LayoutElement>()->SetPreferredSize({200, -1});
    RebuildLayout(*row);
    // The room left is 600 - 20 padding - 20 spacing - 300 preferred = 260, which is 130 for each
    // child.
    EXPECT_EQ(a->Size(), Vector2(100 + 130, 100));
    EXPECT_EQ(b->Size(), Vector2(200 + 130, 100));
    EXPECT_EQ(TopLeftInParent(*b), Vector2(10 + 230 + 20, 0));

    RectTransform* column = MakeRect("List", nullptr, {0, 0}, {300, 0});
    column->GetGameObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(10);
    column->GetGameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    MakeRect("Row0", column, {0, 0}, {300, 80});
    RectTransform* second = MakeRect("Row1", column, {0, 0}, {300, 80});
    // An ignored child adds neither its height nor a gap: the column is 80 + 10 + 80 = 170, not
    // 260.
    second->GetGameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    MakeRect("Row2", column, {0, 0}, {300, 80});
    RebuildLayout(*column);
    EXPECT_EQ(column->Size().y, 170.0f);
}

}  // namespace
