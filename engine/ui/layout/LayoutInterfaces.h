#pragma once
// Interfaces of the auto-layout pass (see LayoutRebuilder):
//   ILayoutElement     reports minimum, preferred and flexible sizes
//   ILayoutController  drives rectangles (its own or its children's)
//   ILayoutIgnorer     takes its object out of its parent's layout
// A negative size means "no opinion".
#include <array>

namespace Kelvo {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Bottom-up, children first, before the sizes are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // The element of highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Top-down, parents first; fitters (self controllers) before groups.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters drive their own rectangle and run before the object's groups.
    virtual bool controlsSelf() const { return false; }
    // The settings it lays out by, as numbers (unused ones 0). Settings are
    // public fields changed in place, so the layout reads them again to
    // notice a change (see LayoutRebuilder::Inputs).
    using Settings = std::array<float, 16>;
    virtual Settings layoutSettings() const = 0;
};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Kelvo
