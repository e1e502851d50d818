/*
 * Declares a slider that adds a ranged value to the base widget's states. Public setters and
 * pointer input meet in the private Set, so the limits, the drawing and the event are handled in
 * one place.
 */
#pragma once
// Kelvo::Slider — a value between minValue and maxValue set by dragging or
// pressing along its area: the fill rectangle stretches to the value and the
// handle sits at it. Raises onValueChanged when the value changes.
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"

namespace Kelvo {


class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Moved through its anchors, so it is placed relative to its parent; the same goes for the
    // handle.
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // May be greater than maxValue, which makes the value fall along the direction.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value) { Set(value, true); }
    // For code that mirrors a value from elsewhere and must not trigger its own listeners.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    // Takes a fraction of the range; results outside the limits are clamped by Set.
    void setNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    friend void to_json(Json& json, const Slider& slider);
    friend void from_json(const Json& json, Slider& slider);

protected:
    void Start() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // Index into a glm vector: 0 is x, 1 is y.
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    // In units of minValue to maxValue, not a fraction.
    float value_ = 0;
};

NLOHMANN_JSON_SERIALIZE_ENUM(Slider::Direction, {{Slider::Direction::LeftToRight, "LeftToRight"},
                                                 {Slider::Direction::RightToLeft, "RightToLeft"},
                                                 {Slider::Direction::BottomToTop, "BottomToTop"},
                                                 {Slider::Direction::TopToBottom, "TopToBottom"}})

} // namespace Kelvo
