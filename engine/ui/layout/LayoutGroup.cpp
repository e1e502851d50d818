/*
 * Collects the children that take part in a group's layout, keeps the group's totals per axis, and
 * turns padding and alignment into positions. CalculateLayoutInputHorizontal is where the child
 * list is rebuilt; the later steps of a pass work from that same list, so it has to run first.
 * Index 0 of the totals is the width and index 1 the height.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

namespace Kelvo {

ILayoutController::Settings LayoutGroup::GroupSettings(std::initializer_list<float> more) const {
    Settings settings{static_cast<float>(padding.left), static_cast<float>(padding.right),
                      static_cast<float>(padding.top), static_cast<float>(padding.bottom),
                      static_cast<float>(childAlignment)};
    // Slots 0 to 4 are taken above, so at most 11 of the 16 are left for more, and the copy does
    // not check this. Five values, as the row and column groups pass, fill slots 5 to 9; the rest
    // stay 0.
    std::copy(more.begin(), more.end(), settings.begin() + 5);
    return settings;
}

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    SceneObject* object = sceneObject();
    for (int i = 0; i < object->childCount(); ++i) {
        SceneObject* child = object->GetChild(i);
        if (!child->activeInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        bool ignored = false;
        // One active ignorer that says yes is enough to leave the child out; a disabled one has no
        // say.
        child->ForEachComponent<ILayoutIgnorer>([&](ILayoutIgnorer& ignorer, Component& component) {
            if (component.isActiveAndEnabled() && ignorer.ignoreLayout()) ignored = true;
        });
        if (!ignored) rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Reads the anchor as a cell of a 3 by 3 grid numbered row by row. Value 5 gives 5 % 3 = 2, so 1
// along the width, and 5 / 3 = 1, so 0.5 along the height.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axis == 0 ? rectTransform()->width() : rectTransform()->height();
    // With width 200, padding 10 on both sides and a block of 100, the surplus is 80 and a centred
    // block starts at 10 + 40 = 50. A block of 220 makes the surplus -40 and the start -10, so it
    // overflows evenly around the padded area.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

} // namespace Kelvo
