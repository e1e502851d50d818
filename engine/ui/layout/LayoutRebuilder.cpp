/*
 * Walks a tree of scene objects to lay it out, and remembers what the layout was based on. Rebuild
 * makes a gathering and an applying walk for each axis, then has Watch list the components that
 * matter and stores their present values in Inputs. Changed later reads those components again and
 * compares. LayoutUtility answers size queries from the elements on one object, with no state of
 * its own.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

namespace {

// Visits active and enabled components only, so a disabled element reports no size, a disabled
// controller moves nothing, and neither is recorded by Watch.
template <class T, class Fn> void ForEach(const SceneObject& object, Fn&& fn) {
    object.ForEachComponent<T>([&](T& typed, Component& component) {
        if (component.isActiveAndEnabled()) fn(typed);
    });
}

void GatherInputs(SceneObject& object, bool horizontal) {
    if (!object.activeInHierarchy()) return;
    // Children go before the object's own elements, so that a group can add up sizes its children
    // have already worked out.
    for (int i = 0; i < object.childCount(); ++i) GatherInputs(*object.GetChild(i), horizontal);
    ForEach<ILayoutElement>(object, [&](ILayoutElement& element) {
        if (horizontal) element.CalculateLayoutInputHorizontal();
        else element.CalculateLayoutInputVertical();
    });
}

void Apply(SceneObject& object, bool horizontal) {
    if (!object.activeInHierarchy()) return;
    // Two rounds, self controllers first: a group on the same object then places its children in a
    // rectangle that has already been fitted.
    for (bool self : {true, false}) {
        ForEach<ILayoutController>(object, [&](ILayoutController& controller) {
            if (controller.controlsSelf() != self) return;
            if (horizontal) controller.SetLayoutHorizontal();
            else controller.SetLayoutVertical();
        });
    }
    // Children come last because their controllers may depend on the rectangle this object has
    // just given them.
    for (int i = 0; i < object.childCount(); ++i) Apply(*object.GetChild(i), horizontal);
}

// A value of 0 counts as an opinion, a negative one does not. With 50 at priority 0 and 30 and 40
// at priority 1 the result is 40: the higher priority discards the 50, and the tie takes the
// larger. If no element has an opinion, the fallback is returned.
template <class Read> float Size(const RectTransform& rect, Read read, float fallback) {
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

// ---- Inputs ---------------------------------------------------------------------------------

LayoutRebuilder::Inputs::Sizes LayoutRebuilder::Inputs::Read(const ILayoutElement& element) {
    // The priority sits in the seventh slot so that one array comparison notices a change of size
    // or of priority.
    return {element.minWidth(),  element.preferredWidth(),  element.flexibleWidth(),
            element.minHeight(), element.preferredHeight(), element.flexibleHeight(),
            static_cast<float>(element.layoutPriority())};
}

// Compares exactly and stops at the first difference. Only recorded components are read, through
// plain pointers, so they must still exist. Inputs that no Rebuild has filled report no change, so
// the first pass has to be started for another reason.
bool LayoutRebuilder::Inputs::Changed() const {
    for (const auto& [element, sizes] : elements_)
        if (Read(*element) != sizes) return true;
    for (const auto& [ignorer, ignored] : ignorers_)
        if (ignorer->ignoreLayout() != ignored) return true;
    for (const auto& [controller, settings] : controllers_)
        if (controller->layoutSettings() != settings) return true;
    return false;
}

// ---- LayoutRebuilder ------------------------------------------------------------------------

void LayoutRebuilder::Watch(SceneObject& object, Inputs& inputs) {
    if (!object.activeInHierarchy()) return;
    // Only the pointers are gathered here, with placeholder values; Rebuild fills in the real ones
    // afterwards.
    ForEach<ILayoutController>(object, [&](ILayoutController& c) { inputs.controllers_.push_back({&c, {}}); });
    // Elements and ignorers that no controller reads are left out, so a change in them does not
    // cause another pass.
    if (LayoutUtility::ReadByController(object)) {
        ForEach<ILayoutElement>(object, [&](ILayoutElement& e) { inputs.elements_.push_back({&e, {}}); });
        ForEach<ILayoutIgnorer>(object, [&](ILayoutIgnorer& i) { inputs.ignorers_.push_back({&i, false}); });
    }
    for (int i = 0; i < object.childCount(); ++i) Watch(*object.GetChild(i), inputs);
}

void LayoutRebuilder::Rebuild(SceneObject& root, Inputs& inputs) {
    GatherInputs(root, true);
    Apply(root, true);
    GatherInputs(root, false);
    Apply(root, false);
    // Read once the pass is over, as the next one would find them.
    inputs.elements_.clear();
    // Watch only appends, so entries of the previous pass have to go first.
    inputs.ignorers_.clear();
    inputs.controllers_.clear();
    Watch(root, inputs);
    for (auto& [element, sizes] : inputs.elements_) sizes = Inputs::Read(*element);
    for (auto& [ignorer, ignored] : inputs.ignorers_) ignored = ignorer->ignoreLayout();
    for (auto& [controller, settings] : inputs.controllers_) settings = controller->layoutSettings();
}

bool LayoutUtility::ReadByController(const SceneObject& object) {
    if (object.GetComponent<ILayoutController>()) return true;
    const SceneObject* parent = object.parent();
    // A root has no parent, so only a controller on the root itself counts.
    return parent && parent->GetComponent<ILayoutController>();
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Size(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Size(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    // Preferred is never below minimum: a minimum of 80 with a preferred size of 50 gives 80, and
    // with no preferred size the minimum stands in.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Size(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); },
                0);
}

} // namespace Kelvo
