/*
 * Computes UI rectangles from anchors, pivot, anchored position and size delta. Those five values
 * are the stored state; rect_ and the driven local position are derived from them by Solve, which
 * the setters call after each write. Solve reads the parent's finished rect_ and then descends
 * into the children, so results flow from the root down. The static helpers go the other way, from
 * a screen point through a ray onto the rectangle's plane and into its local space.
 */
#include "engine/ui/core/RectTransform.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Kelvo {

namespace {
// The result subscripts two-component vectors, so the enum's values have to be 0 for x and 1 for
// y.
int Index(RectTransform::Axis axis) { return static_cast<int>(axis); }
} // namespace

void RectTransform::Awake() { Solve(); }

// Like the other setters, this solves the whole subtree at once; setting several values in a row
// repeats that work each time.
void RectTransform::setAnchorMin(glm::vec2 value) {
    anchorMin_ = value;
    Solve();
}
void RectTransform::setAnchorMax(glm::vec2 value) {
    anchorMax_ = value;
    Solve();
}
void RectTransform::setPivot(glm::vec2 value) {
    pivot_ = value;
    Solve();
}
void RectTransform::setAnchoredPosition(glm::vec2 value) {
    anchoredPosition_ = value;
    Solve();
}
void RectTransform::setSizeDelta(glm::vec2 value) {
    sizeDelta_ = value;
    Solve();
}

// The offsets run from the anchors to the rectangle's corners. On one axis, an anchored position
// of 10, a size delta of 100 and a pivot of 0.5 give -40 and 60.
glm::vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }

// Moves the lower edges and leaves the upper ones in place. Continuing that example, a new minimum
// of -20 is a change of 20: the size delta drops to 80 and the position rises to 20, so the
// maximum is still 60.
void RectTransform::setOffsetMin(glm::vec2 value) {
    const glm::vec2 change = value - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1) - pivot_);
    Solve();
}

void RectTransform::setOffsetMax(glm::vec2 value) {
    const glm::vec2 change = value - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    Solve();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect_.size()[i] : 0.0f;
    // Removes the part of the size that the anchors contribute. With a parent of 400 and anchors
    // at 0.25 and 0.75, a size of 300 needs a delta of 100. The result holds for the parent's
    // present size; with spread anchors, a later resize changes it again.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Solve();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // Measured from the chosen edge to the pivot, and negative when coming from the far edge.
    // Right edge, inset 10, size 100, pivot 0.5: the position is -60, which puts the right side at
    // -10.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Solve();
}

void RectTransform::SetRootSize(glm::vec2 size) {
    anchorMin_ = anchorMax_ = glm::vec2(0.5f);
    sizeDelta_ = size;
    Solve();
}

// Looks at the direct parent only. An object without a RectTransform in between breaks the chain,
// and the rectangle below it is solved as a root.
RectTransform* RectTransform::parentRect() const {
    SceneObject* parent = sceneObject()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Solve() {
    const RectTransform* parent = parentRect();
    const Rect before = rect_;
    glm::vec2 size = sizeDelta_;
    bool moved = false;
    Transform* placement = transform();
    if (parent) {
        const Rect p = parent->rect_;
        const glm::vec2 parentMin{p.x, p.y};
        size += p.size() * (anchorMax_ - anchorMin_);
        // The pivot picks the point between the two anchors. A parent spanning -200 to 200 with
        // anchors 0.25 and 0.75 and pivot 0.5 gives 0; with an anchored position of 10 the local x
        // is 10, and a size delta of 100 makes the width 300.
        const glm::vec2 anchorPoint = parentMin + p.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
        const glm::vec3 local{anchorPoint + anchoredPosition_, placement->localPosition().z};
        moved = local != placement->localPosition();
        placement->DriveLocalPosition(local);
    } else {
        placement->StopDriving(); // a root is placed by its owner
    }
    // Expressed in the object's own space, where the pivot is the origin: a width of 300 with
    // pivot 0.5 starts at -150. It must be stored before the loop below, since the children read
    // it.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    if (size != before.size()) ++sizeVersion_;
    SceneObject* object = sceneObject();
    // Canvas::ForceUpdateCanvases watches this count, so moves that no layout controller reads do
    // not cause a new layout pass.
    if ((moved || rect_ != before) && LayoutUtility::ReadByController(*object)) ++layoutChanges_;
    for (int i = 0; i < object->childCount(); ++i) {
        if (auto* child = object->GetChild(i)->GetComponent<RectTransform>()) child->Solve();
    }
}

// The order is (min, min), (min, max), (max, max), (max, min), and GetWorldCorners keeps it.
std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const float x0 = rect_.x, y0 = rect_.y, x1 = rect_.x + rect_.width, y1 = rect_.y + rect_.height;
    return {glm::vec3(x0, y0, 0), glm::vec3(x0, y1, 0), glm::vec3(x1, y1, 0), glm::vec3(x1, y0, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (glm::vec3& corner : corners) corner = transform()->TransformPoint(corner);
    return corners;
}

bool RectTransform::ContainsLocalPoint(glm::vec2 local) const {
    return local.x >= rect_.x && local.x <= rect_.x + rect_.width && local.y >= rect_.y &&
           local.y <= rect_.y + rect_.height;
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                       const Camera* camera, glm::vec3& worldPoint) {
    // Without a camera, screen pixels are taken as world units and the ray starts one unit before
    // z = 0, pointing along +z. A rectangle at z = 0 is hit at distance 1.
    glm::vec3 origin{screenPoint, -1.0f}, direction{0, 0, 1};
    if (camera) {
        const Ray ray = camera->ScreenPointToRay({screenPoint, 0});
        origin = ray.origin;
        direction = ray.direction;
    }
    const glm::vec3 normal = rect.transform()->forward();
    const glm::vec3 planePoint = rect.transform()->position();
    const float facing = glm::dot(direction, normal);
    // A ray almost parallel to the plane has no usable hit. The sign of facing does not matter, so
    // a rectangle is also hit from behind; worldPoint is left untouched on failure.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(planePoint - origin, normal) / facing;
    if (distance < 0) return false;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                       const Camera* camera, glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = glm::vec2(rect.transform()->InverseTransformPoint(world));
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                 const Camera* camera) {
    glm::vec2 local;
    // The order of the test matters: local has no value unless the conversion succeeded.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.ContainsLocalPoint(local);
}

glm::vec2 RectTransform::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

void to_json(Json& json, const RectTransform& rect) {
    // rect_ is left out because Solve derives it again after loading.
    json = Json{{"anchorMin", rect.anchorMin_},
                {"anchorMax", rect.anchorMax_},
                {"pivot", rect.pivot_},
                {"anchoredPosition", rect.anchoredPosition_},
                {"sizeDelta", rect.sizeDelta_}};
}

// "offsetMin"/"offsetMax" may stand in for the size delta of stretched rects.
void from_json(const Json& json, RectTransform& rect) {
    RecordField::RequireObject(json);
    RecordField::Read(json, "anchorMin", rect.anchorMin_);
    RecordField::Read(json, "anchorMax", rect.anchorMax_);
    RecordField::Read(json, "pivot", rect.pivot_);
    RecordField::Read(json, "anchoredPosition", rect.anchoredPosition_);
    RecordField::Read(json, "sizeDelta", rect.sizeDelta_);
    // Applied last, because the offset setters convert into size delta and position using the
    // pivot read above. From zero position and delta with pivot 0.5, offsets of 10 and -10 end as
    // a delta of -20 and a position of 0.
    if (json.contains("offsetMin")) rect.setOffsetMin(json["offsetMin"].get<glm::vec2>());
    if (json.contains("offsetMax")) rect.setOffsetMax(json["offsetMax"].get<glm::vec2>());
    rect.Solve();
}

} // namespace Kelvo
