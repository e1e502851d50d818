#pragma once
// Kelvo::LayoutRebuilder — the auto-layout pass over one tree: sizes are
// gathered bottom-up and applied top-down, first horizontally, then
// vertically (so heights can depend on the widths just set, as wrapped text
// needs). Canvas::ForceUpdateCanvases runs it on every root canvas.
//
// Kelvo::LayoutUtility — the sizes an object reports, from the layout
// elements on it: of those with an opinion, the highest priority wins, and
// among equal priorities the largest value.
namespace Kelvo {

class RectTransform;
class SceneObject;

class LayoutRebuilder {
public:
    static void Rebuild(SceneObject& root);
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

} // namespace Kelvo
