#pragma once
// Kelvo::RectTransform — the layout rectangle of a UI object. It sits beside
// the object's Transform and drives its local position: the rectangle is
// placed by anchors (fractions of the parent rectangle), a pivot (fraction of
// its own), an anchored position (pivot from the anchor point) and a size
// delta (size beyond the anchors' span).
//
// Everything is kept solved: a change recomputes this rectangle and those of
// its descendants at once, so reading a rect or a world corner right after a
// setter is exact. A RectTransform without a RectTransform parent (a root
// canvas) keeps whatever size its owner gives it.
#include "engine/io/Record.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Kelvo {

class Camera;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // ---- Layout values ------------------------------------------------------------
    glm::vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(glm::vec2 value);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(glm::vec2 value);
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 value);
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(glm::vec2 value);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 value);
    // Lower-left and upper-right corners relative to their anchors.
    glm::vec2 offsetMin() const;
    void setOffsetMin(glm::vec2 value);
    glm::vec2 offsetMax() const;
    void setOffsetMax(glm::vec2 value);
    // Keeps the anchors; sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one edge of the parent, inset from it, with a size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // ---- Solved rectangle ------------------------------------------------------------
    // In local space: x, y of the lower-left corner relative to the pivot.
    Rect rect() const { return rect_; }
    float width() const { return rect_.width; }
    float height() const { return rect_.height; }
    // Root rectangles (no RectTransform parent) are sized by their owner.
    void SetRootSize(glm::vec2 size);
    RectTransform* parentRect() const;

    // ---- Conversions ---------------------------------------------------------------------
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    bool ContainsLocalPoint(glm::vec2 local) const;
    // Through the camera (null: screen-space overlay, world = screen pixels)
    // onto the rectangle's plane; false when the ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                             const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);

    // Recomputes this rectangle and every descendant from the parent's.
    void Solve();
    // Bumped whenever the solved size changes (graphics rebuild on it).
    unsigned sizeVersion() const { return sizeVersion_; }
    // Bumped whenever a rectangle that a layout controller reads or drives
    // moves or changes size (see LayoutRebuilder).
    static std::uint64_t layoutChanges() { return layoutChanges_; }

    friend void to_json(Json& json, const RectTransform& rect);
    friend void from_json(const Json& json, RectTransform& rect);

protected:
    void Awake() override;

private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    Rect rect_{-50, -50, 100, 100};
    unsigned sizeVersion_ = 0;
    static inline std::uint64_t layoutChanges_ = 0;
};

} // namespace Kelvo
