/*
 * Holds the settings of a grid layout and the enums they are chosen from. The setters only store a
 * value; it takes effect when SetLayout or PreferredSize next runs, since both work the shape out
 * afresh through GridShape and cache nothing.
 */
#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start
// corner. The column count fits the width (Flexible) or is fixed; the row count follows.

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
// Flexible derives the count along the fill axis from the current size. The fixed kinds use
// _constraintCount for their own axis and divide the children by it for the other.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// The names stand in the order of the enumerators, which is all that ties them together, so a new
// enumerator needs its name at the same position. The same holds for the two tables below.
template <>
struct EnumNames<GridCorner> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"UpperLeft", "UpperRight", "LowerLeft",
                                                            "LowerRight"};
        return names;
    }
};
template <>
struct EnumNames<GridAxis> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Horizontal", "Vertical"};
        return names;
    }
};
template <>
struct EnumNames<GridConstraint> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Flexible", "FixedColumnCount", "FixedRowCount"};
        return names;
    }
};

class GridLayoutGroup final : public LayoutGroup {
public:
    CHOPPER_COMPONENT(GridLayoutGroup)
    void VisitFields(FieldVisitor& v) override {
        LayoutGroup::VisitFields(v);
        Field(v, "_cellSize", _cellSize);
        Field(v, "_spacing", _spacing);
        Field(v, "_startCorner", _startCorner);
        Field(v, "_startAxis", _startAxis);
        Field(v, "_constraint", _constraint);
        Field(v, "_constraintCount", _constraintCount);
    }

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing) { _spacing = spacing; }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { _startCorner = corner; }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) { _startAxis = axis; }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
    int ConstraintCount() const { return _constraintCount; }
    // Keeps the count at 1 or more, but VisitFields reaches the field directly, so GridShape
    // applies the same floor before dividing by it.
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

    void SetLayout() override;
    // Depends on the current size when the grid is flexible, so the answer can change after a
    // resize.
    Vector2 PreferredSize() const override;

private:
    // Columns and rows for `count` children in the current width (or height).
    void GridShape(int count, int& columns, int& rows) const;

    // Given to each child as its size, whatever size the child would prefer.
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    // Ignored while the constraint is Flexible.
    int32_t _constraintCount = 2;
};

}  // namespace engine
