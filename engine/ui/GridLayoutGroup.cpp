/*
 * Arranges children in equal cells and reports the size such a grid would like. SetLayout and
 * PreferredSize both get their columns and rows from GridShape, which reads the constraint and,
 * for a flexible grid, the current size. SetLayout then trims the shape to the cells in use,
 * aligns that block and places the children in order.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// n cells take n * cell + (n - 1) * spacing, so one extra spacing makes the division exact: 320
// wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from
// dropping a cell that just fits.
int CellsThatFit(float available, float cell, float spacing) {
    // A pitch of zero or less would break the division below.
    if (cell + spacing <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    const Vector2 size = Self().Size();
    // An empty grid is shaped as if it had one child, so neither count is ever zero.
    count = std::max(count, 1);
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, _constraintCount);
        rows = CeilDiv(count, columns);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, _constraintCount);
        columns = CeilDiv(count, rows);
    } else if (_startAxis == GridAxis::Horizontal) {
        columns = CellsThatFit(size.x - _padding.Horizontal(), _cellSize.x, _spacing.x);
        rows = CeilDiv(count, columns);
    } else {
        rows = CellsThatFit(size.y - _padding.Vertical(), _cellSize.y, _spacing.y);
        columns = CeilDiv(count, rows);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    int columns = 1, rows = 1;
    GridShape(count, columns, rows);
    if (_constraint == GridConstraint::Flexible) {
        // The width a flexible grid asks for is a square-ish arrangement; its height
        // follows the width it was given.
        const int wanted =
            std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(std::max(count, 1))))));
        if (_startAxis == GridAxis::Horizontal) {
            return {_padding.Horizontal() + wanted * _cellSize.x + (wanted - 1) * _spacing.x,
                    _padding.Vertical() + rows * _cellSize.y + (rows - 1) * _spacing.y};
        }
        // Filling by columns swaps the roles: the height is the square-ish one and the width
        // follows the current height. Seven children ask for 3 rows, the root of 7 rounded up.
        return {_padding.Horizontal() + columns * _cellSize.x + (columns - 1) * _spacing.x,
                _padding.Vertical() + wanted * _cellSize.y + (wanted - 1) * _spacing.y};
    }
    return {_padding.Horizontal() + columns * _cellSize.x + (columns - 1) * _spacing.x,
            _padding.Vertical() + rows * _cellSize.y + (rows - 1) * _spacing.y};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    GridShape(count, columns, rows);
    // Only as many cells along the fill axis as there are children.
    int usedColumns = columns, usedRows = rows;
    if (_startAxis == GridAxis::Horizontal) {
        usedColumns = std::min(columns, count);
        // Counted again because a fixed row count can leave rows unused: 4 children in 3 fixed
        // rows give 2 columns, and filling row by row then takes only 2 rows.
        usedRows = CeilDiv(count, columns);
    } else {
        usedRows = std::min(rows, count);
        usedColumns = CeilDiv(count, rows);
    }
    const Vector2 block(usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                        usedRows * _cellSize.y + (usedRows - 1) * _spacing.y);
    const Vector2 start(AlignedStart(0, block.x), AlignedStart(1, block.y));
    const bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    const bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = 0, row = 0;
        if (_startAxis == GridAxis::Horizontal) {
            column = i % columns;
            row = i / columns;
        } else {
            row = i % rows;
            column = i / rows;
        }
        // Mirrors within the used cells, not the full shape, so the block stays where it was
        // aligned: of 3 used columns, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        PlaceChild(*children[static_cast<size_t>(i)],
                   start + Vector2(column * (_cellSize.x + _spacing.x), row * (_cellSize.y + _spacing.y)),
                   _cellSize);
    }
}

}  // namespace engine
