#pragma once
// Kelvo::LayoutGroup — base of the components that place their children:
// padding, child alignment, and the list of children taking part (active,
// with a rectangle, not ignoring layout). As a layout element it reports the
// sizes its children need.
#include <initializer_list>
#include <vector>

#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};
KELVO_RECORD(RectOffset, left, right, top, bottom)

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void CalculateLayoutInputHorizontal() override;

protected:
    // Padding and alignment, then the settings of the kind of group.
    Settings GroupSettings(std::initializer_list<float> more) const;
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // 0 start, 0.5 middle, 1 end along the axis (axis 1 runs top to bottom).
    float GetAlignmentOnAxis(int axis) const;
    // Where a block of the given size (padding not included) starts.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child from the left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace Kelvo
