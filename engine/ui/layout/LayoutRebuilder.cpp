#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

namespace {

template <class T, class Fn> void ForEach(SceneObject& object, Fn&& fn) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (auto* typed = dynamic_cast<T*>(component); typed && component->isActiveAndEnabled()) fn(*typed);
    }
}

void GatherInputs(SceneObject& object, bool horizontal) {
    if (!object.activeInHierarchy()) return;
    for (int i = 0; i < object.childCount(); ++i) GatherInputs(*object.GetChild(i), horizontal);
    ForEach<ILayoutElement>(object, [&](ILayoutElement& element) {
        if (horizontal) element.CalculateLayoutInputHorizontal();
        else element.CalculateLayoutInputVertical();
    });
}

void Apply(SceneObject& object, bool horizontal) {
    if (!object.activeInHierarchy()) return;
    for (bool self : {true, false}) {
        ForEach<ILayoutController>(object, [&](ILayoutController& controller) {
            if (controller.controlsSelf() != self) return;
            if (horizontal) controller.SetLayoutHorizontal();
            else controller.SetLayoutVertical();
        });
    }
    for (int i = 0; i < object.childCount(); ++i) Apply(*object.GetChild(i), horizontal);
}

float Size(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& read, float fallback) {
    float best = fallback;
    int bestPriority = -1000000;
    ForEach<ILayoutElement>(*rect.sceneObject(), [&](ILayoutElement& element) {
        const float value = read(element);
        if (value < 0) return;
        const int priority = element.layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    });
    return best;
}

} // namespace

void LayoutRebuilder::Rebuild(SceneObject& root) {
    GatherInputs(root, true);
    Apply(root, true);
    GatherInputs(root, false);
    Apply(root, false);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Size(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Size(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Size(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); },
                0);
}

} // namespace Kelvo
