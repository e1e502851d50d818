#pragma once
// ButtonScale — scales a button (or another target) while the pointer
// hovers or presses it, or pulses it on OnHold in repeating mode. Goals are
// the target's scale at start (or, for a target hidden by scale then, when
// it is first touched shown) times the factors; the hold pulse uses
// pressedScale and hoverScale as absolute scales.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/events/EventHandlers.h"

#include <glm/vec3.hpp>

namespace Kelvo {
class Transform;
}

namespace Framework {

class ButtonScale : public Kelvo::Component,
                    public Kelvo::IPointerEnterHandler,
                    public Kelvo::IPointerExitHandler,
                    public Kelvo::IPointerDownHandler,
                    public Kelvo::IPointerUpHandler {
public:
    Kelvo::ObjectRef<Kelvo::Transform> tweenTarget;
    bool showHover = false;
    glm::vec3 hoverScale{1, 1, 1};
    float hoverDuration = 0.2f;
    bool showPressed = true;
    glm::vec3 pressedScale{0.8f, 0.8f, 0.8f};
    float pressedDuration = 0.1f;
    bool IsRepeating = false;

    KELVO_FIELDS(ButtonScale, tweenTarget, showHover, hoverScale, hoverDuration, showPressed, pressedScale,
                 pressedDuration, IsRepeating)

    void OnPointerEnter(Kelvo::PointerEventData&) override { ApplyHover(true); }
    void OnPointerExit(Kelvo::PointerEventData&) override { ApplyHover(false); }
    void OnPointerDown(Kelvo::PointerEventData& eventData) override;
    void OnPointerUp(Kelvo::PointerEventData& eventData) override;
    // For a hold signal wired in the template; only in repeating mode, and
    // ignored while a pulse runs.
    void OnHold();

    const glm::vec3& BaseScale() const { return baseScale; }

protected:
    void Start() override { InitScale(); }

private:
    void InitScale();
    void ApplyHover(bool isOver);
    void ApplyPress(bool pressed);
    void RefreshPressable();
    void TweenTo(const glm::vec3& goal, float duration);

    glm::vec3 baseScale{1, 1, 1};
    bool isStarted = false;
    bool isPressed = false;
    bool holdReady = true;
};

} // namespace Framework
