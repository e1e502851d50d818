#pragma once
// Kelvo::HorizontalOrVerticalLayoutGroup — places the children in one row or
// column with spacing; with child control it sizes them between their
// minimum and preferred sizes and shares surplus space by flexibility
// (force-expand counts every child as flexible).
#include "engine/ui/layout/LayoutGroup.h"

namespace Kelvo {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    Settings layoutSettings() const override {
        return GroupSettings({spacing, static_cast<float>(childForceExpandWidth),
                              static_cast<float>(childForceExpandHeight), static_cast<float>(childControlWidth),
                              static_cast<float>(childControlHeight)});
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

// A row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    KELVO_FIELDS(HorizontalLayoutGroup, padding, childAlignment, spacing, childForceExpandWidth,
                 childForceExpandHeight, childControlWidth, childControlHeight)
};

// A column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    KELVO_FIELDS(VerticalLayoutGroup, padding, childAlignment, spacing, childForceExpandWidth,
                 childForceExpandHeight, childControlWidth, childControlHeight)
};

} // namespace Kelvo
