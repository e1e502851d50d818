#pragma once
// ZelSDK::FunctionButton — a clickable component the SDK layer can bind to a
// feature switch: it keeps click listeners in order and runs them on a click.
// The UI layer's button takes this place for drawn buttons; the SDK layer
// needs only listeners and the object's active state. A player's click on
// the object reaches it through the event system.
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

#include <functional>
#include <vector>

namespace ZelSDK {

class FunctionButton : public Kelvo::Component, public Kelvo::IPointerClickHandler {
public:
    using ClickHandler = std::function<void()>;

    void AddClick(ClickHandler handler) { clicks_.push_back(std::move(handler)); }
    void RemoveAllClicks() { clicks_.clear(); }
    size_t clickCount() const { return clicks_.size(); }

    // The player clicked the button.
    virtual void OnPointerClick() { InvokeClickListeners(); }
    void OnPointerClick(Kelvo::PointerEventData&) final { OnPointerClick(); }

protected:
    void InvokeClickListeners();

private:
    std::vector<ClickHandler> clicks_;
};

} // namespace ZelSDK
