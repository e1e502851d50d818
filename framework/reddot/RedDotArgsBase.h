#pragma once
// RedDotArgsBase — the base of whatever a notifier hands to the triggers
// with NotifyAll; a trigger casts it to the kind it expects.

namespace Framework {

class RedDotArgsBase {
public:
    virtual ~RedDotArgsBase() = default;
};

} // namespace Framework
