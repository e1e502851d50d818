/*
 * Holds an on/off state, shows it by enabling a graphic and keeps an optional group informed.
 * Clicks and submits go through Flip to Set, which may refuse the change on the group's behalf.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace Kelvo {

void Toggle::Start() {
    // Registration comes first, so the group knows this toggle before hearing that it is on.
    if (group) group->RegisterToggle(*this);
    if (group && isOn_) group->NotifyToggleOn(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (group) group->UnregisterToggle(*this);
    // The base call is needed to clear the hover, press and selection flags.
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    // Setting the same state again raises no event and does not notify the group.
    if (isOn_ == value) return;
    // The last toggle of a group stays on unless the group allows none.
    if (!value && group && !group->allowSwitchOff && group->ActiveToggles().size() == 1 && group->ActiveToggles()[0] == this)
        return;
    // Stored before the group and the listeners are told, so both read the new state.
    isOn_ = value;
    if (group && isOn_) group->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.get()) check->setEnabled(isOn_);
}

void Toggle::Flip() {
    // Guards user input only; setIsOn from code works on a disabled toggle too.
    if (isActiveAndEnabled() && IsInteractable()) setIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void to_json(Json& json, const Toggle& toggle) {
    json = Json{{"interactable", toggle.interactable}, {"transition", toggle.transition},
                {"targetGraphic", toggle.targetGraphic}, {"colors", toggle.colors},
                {"graphic", toggle.graphic}, {"group", toggle.group},
                {"isOn", toggle.isOn_}, {"onValueChanged", toggle.onValueChanged}};
}

void from_json(const Json& json, Toggle& toggle) {
    RecordField::RequireObject(json);
    RecordField::Read(json, "interactable", toggle.interactable);
    RecordField::Read(json, "transition", toggle.transition);
    RecordField::Read(json, "targetGraphic", toggle.targetGraphic);
    RecordField::Read(json, "colors", toggle.colors);
    RecordField::Read(json, "graphic", toggle.graphic);
    RecordField::Read(json, "group", toggle.group);
    // Bypasses Set, so Start has to inform the group and update the graphic.
    RecordField::Read(json, "isOn", toggle.isOn_);
    RecordField::Read(json, "onValueChanged", toggle.onValueChanged);
}

} // namespace Kelvo
