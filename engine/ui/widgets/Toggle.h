#pragma once
// Kelvo::Toggle — an on/off switch: a click flips isOn, shows or hides its
// graphic (the check mark) and raises onValueChanged. In a ToggleGroup only
// one toggle is on; the last one cannot be switched off unless the group
// allows it.
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace Kelvo {


class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ObjectRef<Graphic> graphic;
    ObjectRef<ToggleGroup> group;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    friend void to_json(Json& json, const Toggle& toggle);
    friend void from_json(const Json& json, Toggle& toggle);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void Flip();
    void ShowGraphic();

    bool isOn_ = true;
};

} // namespace Kelvo
