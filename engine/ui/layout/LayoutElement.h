#pragma once
// Kelvo::LayoutElement — sizes set by hand for the layout of its object
// (negative: no opinion), or the object taken out of its parent's layout.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;

    bool ignoreLayout() const override { return ignoreLayout_; }
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    friend void to_json(Json& json, const LayoutElement& element);
    friend void from_json(const Json& json, LayoutElement& element);
};

} // namespace Kelvo
