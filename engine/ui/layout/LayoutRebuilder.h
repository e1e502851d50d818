#pragma once
// Kelvo::LayoutRebuilder — the auto-layout pass over one tree: sizes are
// gathered bottom-up and applied top-down, first horizontally, then
// vertically (so heights can depend on the widths just set, as wrapped text
// needs). Canvas::ForceUpdateCanvases runs it on a root canvas when
// something it depends on has changed.
//
// Kelvo::LayoutUtility — the sizes an object reports, from the layout
// elements on it: of those with an opinion, the highest priority wins, and
// among equal priorities the largest value.
#include <array>
#include <vector>

namespace Kelvo {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class RectTransform;
class SceneObject;

class LayoutRebuilder {
public:
    // What one pass read: the settings of each controller, and from the
    // elements beside one (on its object or, for a group, on its children)
    // sizes, priorities and whether an object stays out of its parent's
    // layout. Fields change in place (a text, a group's spacing), so they
    // are read again to tell whether another pass is due. Valid while the
    // tree keeps its components (see SceneStructure).
    class Inputs {
    public:
        bool Changed() const;

    private:
        friend class LayoutRebuilder;
        using Sizes = std::array<float, 7>;
        static Sizes Read(const ILayoutElement& element);
        std::vector<std::pair<const ILayoutElement*, Sizes>> elements_;
        std::vector<std::pair<const ILayoutIgnorer*, bool>> ignorers_;
        std::vector<std::pair<const ILayoutController*, std::array<float, 16>>> controllers_;
    };

    static void Rebuild(SceneObject& root, Inputs& inputs);

private:
    static void Watch(SceneObject& object, Inputs& inputs);
};

class LayoutUtility {
public:
    // A layout controller reads or drives the object's rectangle and
    // elements: one on the object itself (a fitter) or on its parent (a group).
    static bool ReadByController(const SceneObject& object);
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

} // namespace Kelvo
