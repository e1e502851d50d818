/*
 * Declares the grid's settings and its part in the layout passes: sizes are calculated per axis,
 * and placement waits for the vertical pass.
 */
#pragma once
// Kelvo::GridLayoutGroup — places the children in cells of one size, filling
// rows (or columns) from a start corner; the column or row count is fixed or
// follows the width.
#include "engine/ui/layout/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace Kelvo {

class GridLayoutGroup final : public LayoutGroup {
public:
    // The order matters, since placement derives the side from value % 2 and the top or bottom
    // from value / 2.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};
    // Lies between neighbouring cells only; the outer margin comes from padding.
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, depending on constraint, and ignored when that is Flexible. Placement
    // treats values below 1 as 1.
    int constraintCount = 2;

    // Lists each layout field this class adds, flattened to floats; a new one belongs here too, or
    // its changes will not show in the result.
    Settings layoutSettings() const override {
        return GroupSettings({cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                              static_cast<float>(startAxis), static_cast<float>(constraint),
                              static_cast<float>(constraintCount)});
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Empty on purpose: a child's column can depend on the row count, which may come from the
    // height, so both axes are placed in SetLayoutVertical.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

    KELVO_FIELDS(GridLayoutGroup, padding, childAlignment, cellSize, spacing, startCorner, startAxis, constraint,
                 constraintCount)
};

// In these three tables the first pair is also what an unknown string reads as, so the order of
// the pairs matters.
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Corner, {{GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
                                                       {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
                                                       {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
                                                       {GridLayoutGroup::Corner::LowerRight, "LowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Axis, {{GridLayoutGroup::Axis::Horizontal, "Horizontal"},
                                                     {GridLayoutGroup::Axis::Vertical, "Vertical"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Constraint,
                             {{GridLayoutGroup::Constraint::Flexible, "Flexible"},
                              {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
                              {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}})

} // namespace Kelvo
