#pragma once
// Kelvo::Scrollbar — a handle of `size` (0..1 of the track) at `value`
// (0..1), dragged along its track or moved by pressing beside it; raises
// onValueChanged. A ScrollRect drives it and follows it.
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"

#include <glm/vec2.hpp>

namespace Kelvo {


class Scrollbar final : public Selectable,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    ObjectRef<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0; // 0: continuous
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void setSize(float size);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    friend void to_json(Json& json, const Scrollbar& scrollbar);
    friend void from_json(const Json& json, Scrollbar& scrollbar);

protected:
    void Start() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The pointer on the track as 0..1, or false when off the track's plane.
    bool TrackPosition(const PointerEventData& eventData, float& t) const;
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0; // where on the handle the drag took hold, in track fractions
};

NLOHMANN_JSON_SERIALIZE_ENUM(Scrollbar::Direction, {{Scrollbar::Direction::LeftToRight, "LeftToRight"},
                                                    {Scrollbar::Direction::RightToLeft, "RightToLeft"},
                                                    {Scrollbar::Direction::BottomToTop, "BottomToTop"},
                                                    {Scrollbar::Direction::TopToBottom, "TopToBottom"}})

} // namespace Kelvo
