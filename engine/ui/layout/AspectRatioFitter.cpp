/*
 * Resizes the component's own rectangle in the vertical pass, from one of its sides or from its
 * parent's size.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"

namespace Kelvo {

void AspectRatioFitter::SetLayoutVertical() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || aspectRatio <= 0) return;
    using Axis = RectTransform::Axis;
    switch (aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, rect->width() / aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, rect->height() * aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
        break;
    }
    const RectTransform* parent = rect->parentRect();
    if (!parent) return;
    const glm::vec2 parentSize = parent->rect().size();
    glm::vec2 size{parentSize.x, parentSize.x / aspectRatio};
    const bool tooTall = size.y > parentSize.y;
    // Starts from the parent's full width and switches to its full height if that suits the mode.
    // For a 200 x 100 parent and ratio 1, 200 x 200 is too tall: fitting takes 100 x 100,
    // enveloping keeps 200 x 200.
    if ((aspectMode == AspectMode::FitInParent) == tooTall) size = {parentSize.y * aspectRatio, parentSize.y};
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setAnchoredPosition({0, 0});
    // With stretched anchors the delta is relative to the parent, here -100 and 0.
    rect->setSizeDelta(size - parentSize);
}

} // namespace Kelvo
