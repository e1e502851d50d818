/*
 * Turns presses and drags into a value, and the value and size into the handle's anchors. The
 * pointer becomes a track fraction, which Set clamps, snaps, draws and then announces. Drawing,
 * paging and dragging share one formula, near edge = value * (1 - size), so a change to it must
 * reach all three.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kelvo {

void Scrollbar::setSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Snaps to evenly spaced stops that include both ends: with 5 steps, 0.4 becomes round(1.6) /
    // 4 = 0.5. The test for more than one step keeps the divisor above zero.
    if (numberOfSteps > 1) value = std::round(value * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    const bool changed = value != value_;
    value_ = value;
    UpdateVisuals();
    // Raised last, so a listener already sees the new value and the moved handle.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int i = axis();
    // Value 0.25 with size 0.2 starts at 0.2, so the handle spans 0.2 to 0.4, or 0.6 to 0.8 when
    // reversed.
    const float start = value_ * (1 - size_);
    glm::vec2 low = handle->anchorMin(), high = handle->anchorMax();
    low[i] = reversed() ? 1 - start - size_ : start;
    high[i] = low[i] + size_;
    handle->setAnchorMin(low);
    handle->setAnchorMax(high);
}

bool Scrollbar::TrackPosition(const PointerEventData& eventData, float& t) const {
    RectTransform* handle = handleRect.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track || track->rect().size()[axis()] <= 0) return false;
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*track, eventData.position, eventData.pressEventCamera,
                                                           local))
        return false;
    const Rect r = track->rect();
    // Not clamped: a pointer beyond the track gives less than 0 or more than 1, and Set limits
    // what follows from it.
    t = (local[axis()] - (axis() == 0 ? r.x : r.y)) / r.size()[axis()];
    if (reversed()) t = 1 - t;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    float t;
    if (!IsInteractable() || !TrackPosition(eventData, t)) return;
    // Value 0.5 with size 0.2 spans 0.4 to 0.6, so a press at 0.8 raises the value to 0.7.
    const float start = value_ * (1 - size_);
    // A press beside the handle pages towards it; on the handle it only takes hold.
    if (t < start) setValue(value_ - size_);
    else if (t > start + size_) setValue(value_ + size_);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    float t;
    if (TrackPosition(eventData, t)) grabOffset_ = t - value_ * (1 - size_);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    float t;
    // A handle of full size has no room to travel, and the division below would be by zero.
    if (!IsInteractable() || !TrackPosition(eventData, t) || size_ >= 1) return;
    setValue((t - grabOffset_) / (1 - size_));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void to_json(Json& json, const Scrollbar& s) {
    json = Json{{"interactable", s.interactable}, {"transition", s.transition},     {"targetGraphic", s.targetGraphic},
                {"colors", s.colors},             {"handleRect", s.handleRect},     {"direction", s.direction},
                {"value", s.value_},              {"size", s.size_},                {"numberOfSteps", s.numberOfSteps},
                {"onValueChanged", s.onValueChanged}};
}

void from_json(const Json& json, Scrollbar& s) {
    RecordField::RequireObject(json);
    RecordField::Read(json, "interactable", s.interactable);
    RecordField::Read(json, "transition", s.transition);
    RecordField::Read(json, "targetGraphic", s.targetGraphic);
    RecordField::Read(json, "colors", s.colors);
    RecordField::Read(json, "handleRect", s.handleRect);
    RecordField::Read(json, "direction", s.direction);
    // Stored directly, so loading raises no event; Start draws the handle later.
    RecordField::Read(json, "value", s.value_);
    RecordField::Read(json, "size", s.size_);
    RecordField::Read(json, "numberOfSteps", s.numberOfSteps);
    RecordField::Read(json, "onValueChanged", s.onValueChanged);
}

} // namespace Kelvo
