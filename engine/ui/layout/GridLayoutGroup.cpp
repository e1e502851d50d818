/*
 * Works out how many columns and rows the children need, reports the space for them, and then
 * places each child in its cell. The two calculate methods supply sizes per axis, while
 * SetLayoutVertical does the placing on both axes. The vertical methods read the rectangle's
 * current width, so it must be settled before they run.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/core/RectTransform.h"

namespace Kelvo {

namespace {
// Rounds up, so 7 children in rows of 3 need (7 + 2) / 3 = 3 rows. A divisor of zero or less gives
// 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
// n cells have only n - 1 gaps, so one gap is added to the space: 320 with cells of 100 and gaps
// of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing an exact fit, and the result is
// at least 1. The sum of cell and gap must be positive.
int FitCount(float space, float cell, float gap) {
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
    } else {
        // Prefers a roughly square grid, for example 3 columns for 7 children, but can shrink to
        // the single column set above.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto pad = static_cast<float>(padding.horizontal());
    // The trailing spacing is taken off again: 3 columns of 100 with gaps of 10 need 320 plus
    // padding.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        const float width = rectTransform()->width() - static_cast<float>(padding.horizontal());
        rows = CeilDiv(count, FitCount(width, cellSize.x, spacing.x));
    }
    const float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) -
                        spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(rectChildren().size());
    if (count == 0) return;
    const float width = rectTransform()->width(), height = rectTransform()->height();
    int columns, rows;
    if (constraint == Constraint::FixedColumnCount) {
        // At least 1, because the count is used as a divisor below.
        columns = std::max(1, constraintCount);
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = CeilDiv(count, rows);
    } else {
        columns = FitCount(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        rows = FitCount(height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    const bool horizontal = startAxis == Axis::Horizontal;
    const int perMainAxis = horizontal ? columns : rows;
    // Counts only the cells in use, so alignment applies to the filled block. With 7 children, 4
    // columns and 3 rows, filling by rows uses 4 x 2 and filling by columns uses 3 x 3.
    const int actualColumns = horizontal ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, rows));
    const int actualRows = horizontal ? std::clamp(rows, 1, CeilDiv(count, columns)) : std::clamp(rows, 1, count);
    const glm::vec2 required{static_cast<float>(actualColumns) * cellSize.x + static_cast<float>(actualColumns - 1) * spacing.x,
                             static_cast<float>(actualRows) * cellSize.y + static_cast<float>(actualRows - 1) * spacing.y};
    const glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    // Relies on the order of Corner: odd values are on the right, and values from 2 up are at the
    // bottom.
    const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    for (int i = 0; i < count; ++i) {
        int x = horizontal ? i % perMainAxis : i / perMainAxis;
        int y = horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used block, so column 0 of 4 becomes column 3.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *rectChildren()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace Kelvo
