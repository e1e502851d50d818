/*
 * Scrolls a content rect inside a view by dragging, wheel, scrollbars and leftover speed. The
 * pointer handlers and SetNormalizedAxis move the content through SetContentAnchoredPosition,
 * which guards the locked axes. LateUpdate then applies inertia or the elastic return, measures
 * the speed of a drag, refreshes the scrollbars and raises onValueChanged if the content has moved
 * since the last report. Limits come from ViewBounds and ContentBounds, both in the view's local
 * space, and CalculateOffset turns them into the correction that brings the content back to its
 * edge.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Kelvo {

namespace {

// A critically damped spring towards target, as game UIs use for snapping back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below from meeting a zero smoothing time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// Pulling past the edge moves the content less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

void ScrollRect::Start() {
    // Start may run only once in effect, or each scrollbar would get a second listener.
    if (hooked_) return;
    hooked_ = true;
    ObjectRef<ScrollRect> self(this);
    if (Scrollbar* bar = horizontalScrollbar.get()) {
        bar->onValueChanged.AddListener([self](float v) {
            if (self) self->SetNormalizedAxis(0, v);
        });
    }
    if (Scrollbar* bar = verticalScrollbar.get()) {
        bar->onValueChanged.AddListener([self](float v) {
            if (self) self->SetNormalizedAxis(1, v);
        });
    }
    // Seeds the comparison in LateUpdate, so the starting position is not itself reported as a
    // change.
    if (content) previousPosition_ = content->anchoredPosition();
    UpdateScrollbars();
}

// Without a viewport the object's own rect serves as the view.
RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : GetComponent<RectTransform>(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    if (!view || !content) return {};
    // Starts inverted, with min at the largest float and max at the lowest, so the first corner
    // replaces both.
    Bounds bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    // Going through world corners takes the content's own scale and rotation into account; the
    // result is the box around them in view space.
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local(view->transform()->InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view scrolls as if it filled it, pinned by its pivot.
    const Bounds viewBounds = ViewBounds();
    for (int i = 0; i < 2; ++i) {
        const float excess = viewBounds.size()[i] - bounds.size()[i];
        // The missing length is split by the pivot. A content 300 high in a view of 400 with pivot
        // y 1 gets all 100 added below, so its top stays pinned to the view's top.
        if (excess > 0) {
            const float pivot = content->pivot()[i];
            bounds.min[i] -= excess * pivot;
            bounds.max[i] += excess * (1 - pivot);
        }
    }
    return bounds;
}

// Answers how far the content must be shifted, after a move by delta, to cover the view again;
// zero means no gap. With a view of 0 to 400 and content from 0 to 1000, a delta of 50 puts the
// low edge at 50 and gives -50. ContentBounds is at least as large as the view, so one edge per
// axis is enough to correct.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds(), contentBounds = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!enabled[i]) continue;
        const float low = contentBounds.min[i] + delta[i], high = contentBounds.max[i] + delta[i];
        if (low > view.min[i]) offset[i] = view.min[i] - low;
        else if (high < view.max[i]) offset[i] = view.max[i] - high;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    if (!content) return;
    // A locked axis keeps its present coordinate whatever the caller worked out for it.
    if (!horizontal) position.x = content->anchoredPosition().x;
    if (!vertical) position.y = content->anchoredPosition().y;
    if (position != content->anchoredPosition()) content->setAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Pressing on gliding content stops it, even if no drag follows.
    if (eventData.button == InputButton::Left) velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    glm::vec2 local;
    // Measured in the view and not in the content, because the content moves with the pointer and
    // would shift its own reference.
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, eventData.pressEventCamera,
                                                           local))
        return;
    pointerStart_ = local;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !content) return;
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, eventData.pressEventCamera,
                                                           local))
        return;
    // Computed from the drag's start instead of adding up steps, so the content stays under the
    // pointer and returns exactly when the pointer does.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // Lands exactly on the edge, which is the final answer for Clamped. Elastic then gives part of
    // the overshoot back: pulled 100 too far in a view of 500, offset is -100 and subtracting
    // RubberDelta leaves the content about 49.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        for (int i = 0; i < 2; ++i) {
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], view.size()[i]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    glm::vec2 delta = eventData.scrollDelta;
    delta.y *= -1; // wheel up shows what is above: the content moves down
    // A list that scrolls one way accepts the wheel's other axis when that is the stronger one, so
    // a sideways wheel still moves a vertical list.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here; an Elastic overshoot is left for LateUpdate to spring back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateScrollbars();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content is out of bounds right now.
    const glm::vec2 offset = CalculateOffset({0, 0});
    // Held content is left to OnDrag. The offset alone is reason enough to enter, as content can
    // end up out of bounds without any speed, for instance after its size changes.
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0)) && dt > 0) {
        glm::vec2 position = content->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = velocity_[i];
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                // Speeds under 1 unit per second are cut to 0, so the motion comes to rest instead
                // of creeping on.
                velocity_[i] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, and the power
                // makes that independent of frame rate: at 0.5, a speed of 1000 is 500 a second
                // later at 30 or 60 frames.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[i]) < 1) velocity_[i] = 0;
                position[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Must run before previousPosition_ is updated below, since it needs last frame's
        // position. The speed is blended in, by a fifth of the difference at dt 0.02, which
        // smooths jitter and lets it fade while the pointer rests; the cap of 1 prevents
        // overshooting on long frames. Once the drag ends this is the speed of the glide.
        const glm::vec2 moved = (content->anchoredPosition() - previousPosition_) / dt;
        velocity_ += (moved - velocity_) * std::min(dt * 10, 1.0f);
    }
    // Scrollbars follow every frame: the content's size may change without it moving.
    UpdateScrollbars();
    // Comparing positions catches moves from all sources and reports them at most once per frame.
    if (content->anchoredPosition() != previousPosition_) {
        previousPosition_ = content->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
}

// Gives 0 where the low edges of content and view meet and 1 where the high edges do. With a view
// of 0 to 400 and content from -150 to 850, the range is 600 and the result 150 / 600 = 0.25.
// Without a range to scroll, the division is avoided and the answer is 0 or 1.
glm::vec2 ScrollRect::normalizedPosition() {
    const Bounds view = ViewBounds(), contentBounds = ContentBounds();
    glm::vec2 position{0};
    for (int i = 0; i < 2; ++i) {
        const float range = contentBounds.size()[i] - view.size()[i];
        position[i] = range <= 0 ? (view.min[i] > contentBounds.min[i] ? 1.0f : 0.0f)
                                 : (view.min[i] - contentBounds.min[i]) / range;
    }
    return position;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!content) return;
    const Bounds view = ViewBounds(), contentBounds = ContentBounds();
    const float range = contentBounds.size()[axis] - view.size()[axis];
    const float wanted = view.min[axis] - value * range;
    glm::vec2 position = content->anchoredPosition();
    position[axis] += wanted - contentBounds.min[axis];
    const bool was = axis == 0 ? horizontal : vertical;
    if (!was) return;
    SetContentAnchoredPosition(position);
    // Drops the glide on this axis so it doesn't carry the content away from the place just set.
    velocity_[axis] = 0;
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::UpdateScrollbars() {
    const Bounds view = ViewBounds(), contentBounds = ContentBounds();
    const glm::vec2 position = normalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    for (int i = 0; i < 2; ++i) {
        if (!bars[i]) continue;
        // The handle's size is the visible share: a view of 400 over content of 1000 gives 0.4.
        // Empty content counts as fully visible.
        const float size = contentBounds.size()[i] > 0 ? view.size()[i] / contentBounds.size()[i] : 1;
        bars[i]->setSize(std::clamp(size, 0.0f, 1.0f));
        // A notifying write would call back into SetNormalizedAxis, which clears the velocity and
        // would stop inertia each frame.
        bars[i]->SetValueWithoutNotify(position[i]);
    }
}

} // namespace Kelvo
