/*
 * Maps a pointer position along an area to a value between two limits, and the value back to the
 * anchors of the fill and handle. Pointer input goes through UpdateDrag to a 0..1 fraction, then
 * to Set, which limits, rounds, draws and announces it. Either rectangle may be missing: the other
 * is still drawn and can still be dragged.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kelvo {

// Brings a loaded value within the limits and draws it, without raising an event.
void Slider::Start() { Set(value_, false); }

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0;
    // Also holds for swapped limits: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) { setValue(minValue + (maxValue - minValue) * value); }

void Slider::Set(float value, bool notify) {
    // std::clamp needs its low bound first, and minValue may be the larger of the two.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Runs even if the value is unchanged, because the limits may have moved and Start relies on
    // it for the first drawing.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int i = axis();
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 low = fill->anchorMin(), high = fill->anchorMax();
        // The fill grows from the end where the value is least: at t = 0.75 it spans 0 to 0.75, or
        // 0.25 to 1 when reversed. The other axis keeps its anchors.
        low[i] = reversed() ? 1 - t : 0;
        high[i] = reversed() ? 1 : t;
        fill->setAnchorMin(low);
        fill->setAnchorMax(high);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 low = handle->anchorMin(), high = handle->anchorMax();
        // Both anchors meet at one point, so the handle moves with the value but does not stretch
        // along the axis.
        low[i] = high[i] = reversed() ? 1 - t : t;
        handle->setAnchorMin(low);
        handle->setAnchorMax(high);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value maps over: the handle's or the fill's parent.
    RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
    RectTransform* area = moving ? moving->parentRect() : nullptr;
    if (!area || area->rect().size()[axis()] <= 0) return;
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.pressEventCamera,
                                                           local))
        return;
    const Rect r = area->rect();
    // With an area starting at -80 and 160 long, a pointer at 40 gives 120 / 160 = 0.75, which is
    // 7.5 on a slider from 0 to 10. Clamping holds the value at the limit when the pointer goes
    // past an end.
    const float t = std::clamp((local[axis()] - (axis() == 0 ? r.x : r.y)) / r.size()[axis()], 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base handles selection and the pressed look; the value then jumps to the press without
    // waiting for a drag.
    Selectable::OnPointerDown(eventData);
    if (IsInteractable() && eventData.button == InputButton::Left) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable() && eventData.button == InputButton::Left) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void to_json(Json& json, const Slider& s) {
    json = Json{{"interactable", s.interactable}, {"transition", s.transition}, {"targetGraphic", s.targetGraphic},
                {"colors", s.colors},             {"fillRect", s.fillRect},     {"handleRect", s.handleRect},
                {"direction", s.direction},       {"minValue", s.minValue},     {"maxValue", s.maxValue},
                {"wholeNumbers", s.wholeNumbers}, {"value", s.value_},          {"onValueChanged", s.onValueChanged}};
}

void from_json(const Json& json, Slider& s) {
    RecordField::RequireObject(json);
    RecordField::Read(json, "interactable", s.interactable);
    RecordField::Read(json, "transition", s.transition);
    RecordField::Read(json, "targetGraphic", s.targetGraphic);
    RecordField::Read(json, "colors", s.colors);
    RecordField::Read(json, "fillRect", s.fillRect);
    RecordField::Read(json, "handleRect", s.handleRect);
    RecordField::Read(json, "direction", s.direction);
    RecordField::Read(json, "minValue", s.minValue);
    RecordField::Read(json, "maxValue", s.maxValue);
    RecordField::Read(json, "wholeNumbers", s.wholeNumbers);
    // Stored unchecked, so it does not matter whether the limits are read before or after it;
    // Start applies them.
    RecordField::Read(json, "value", s.value_);
    RecordField::Read(json, "onValueChanged", s.onValueChanged);
}

} // namespace Kelvo
