/*
 * Asks LayoutUtility for the size of its own rectangle on one axis and applies it there, keeping
 * the anchors. An axis left unconstrained, or an object without a RectTransform, is not touched.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Kelvo {

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = GetComponent<RectTransform>();
    if (fit == FitMode::Unconstrained || !rect) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Kelvo
