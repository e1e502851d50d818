#pragma once
// LongPressOrClickEventTrigger — a long press or a click, never both for one
// press: the click that ends a long press is swallowed.
#include "ui/widgets/LongPressEventTrigger.h"

namespace Framework {

class LongPressOrClickEventTrigger : public LongPressEventTrigger {
public:
    Kelvo::UIEvent<> onClick;

    KELVO_FIELDS(LongPressOrClickEventTrigger, durationThreshold, moveDisCancel, onLongPress, onClick)

protected:
    void OnShortClick() override { onClick.Invoke(); }
};

} // namespace Framework
