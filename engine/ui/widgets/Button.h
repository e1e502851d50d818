#pragma once
// Kelvo::Button — raises onClick when clicked (or submitted while selected)
// and interactable.
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace Kelvo {

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    KELVO_FIELDS(Button, interactable, transition, targetGraphic, colors, spriteState, onClick)

private:
    void Press();
};

} // namespace Kelvo
