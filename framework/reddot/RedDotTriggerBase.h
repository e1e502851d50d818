#pragma once
// RedDotTriggerBase — one condition of the red dots: answers whether the dot
// of its red-dot type shows. A trigger class has a constructor without
// arguments and is entered into the module through RedDotTrigger.
#include "framework/reddot/RedDotArgsBase.h"

namespace Framework {

class RedDotTriggerBase {
public:
    virtual ~RedDotTriggerBase() = default;
    // args is null when the item checks itself.
    virtual bool ShowRedDot(const RedDotArgsBase* args) { return false; }
};

} // namespace Framework
