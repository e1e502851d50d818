#pragma once
// Kelvo::ScrollRect — drags its content inside a viewport. Elastic content
// springs back into view, clamped content never leaves it; with inertia a
// released drag glides on, slowing by decelerationRate per second. Wheel
// scrolling moves by scrollSensitivity per notch. Scrollbars follow the
// position and move it. Runs on unscaled time.
#include <glm/vec2.hpp>

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Kelvo {


class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ObjectRef<RectTransform> content;
    ObjectRef<RectTransform> viewport; // null: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20;
    ObjectRef<Scrollbar> horizontalScrollbar;
    ObjectRef<Scrollbar> verticalScrollbar;
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    // 0..1 across the scrollable range (0 left / bottom).
    glm::vec2 normalizedPosition();
    void setNormalizedPosition(glm::vec2 position);
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    KELVO_FIELDS(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                 decelerationRate, scrollSensitivity, horizontalScrollbar, verticalScrollbar, onValueChanged)

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far content moved by delta would have to come back to be in view.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void UpdateScrollbars();
    void SetNormalizedAxis(int axis, float value);

    glm::vec2 velocity_{0};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 previousPosition_{0};
    bool hooked_ = false;
};

NLOHMANN_JSON_SERIALIZE_ENUM(ScrollRect::MovementType, {{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                                                        {ScrollRect::MovementType::Elastic, "Elastic"},
                                                        {ScrollRect::MovementType::Clamped, "Clamped"}})

} // namespace Kelvo
