#pragma once
// UiArt::Sdf — a shape as a signed distance in pixels (negative inside).
// Coverage, outlines and soft shadows all come from the one distance, so
// every edge is antialiased the same way.
#include <array>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/uiart/Paint.h"

namespace UiArt {

class Sdf {
public:
    virtual ~Sdf() = default;
    virtual float Distance(glm::vec2 p) const = 0;
    // The box the shape's inside lies in.
    virtual Box Bounds() const = 0;
};

// Rounded rectangle; radii top-left, top-right, bottom-right, bottom-left.
class RoundRect final : public Sdf {
public:
    RoundRect(Box box, std::array<float, 4> radii);
    float Distance(glm::vec2 p) const override;
    Box Bounds() const override { return box_; }

private:
    Box box_;
    std::array<float, 4> radii_;
};

// Ellipse (a circle when both radii match).
class Ellipse final : public Sdf {
public:
    Ellipse(glm::vec2 centre, glm::vec2 radii) : centre_(centre), radii_(radii) {}
    float Distance(glm::vec2 p) const override;
    Box Bounds() const override;

private:
    glm::vec2 centre_, radii_;
};

// Annulus: a circle's edge band of the given width.
class Ring final : public Sdf {
public:
    Ring(glm::vec2 centre, float radius, float width) : centre_(centre), radius_(radius), width_(width) {}
    float Distance(glm::vec2 p) const override;
    Box Bounds() const override;

private:
    glm::vec2 centre_;
    float radius_, width_;
};

// Closed polygon, corners rounded by `round` pixels (grown outward).
class Polygon final : public Sdf {
public:
    Polygon(std::vector<glm::vec2> points, float round);
    float Distance(glm::vec2 p) const override;
    Box Bounds() const override;

private:
    std::vector<glm::vec2> points_;
    float round_;
};

// Open polyline of the given width with round caps and joins.
class Stroke final : public Sdf {
public:
    Stroke(std::vector<glm::vec2> points, float width) : points_(std::move(points)), width_(width) {}
    float Distance(glm::vec2 p) const override;
    Box Bounds() const override;

private:
    std::vector<glm::vec2> points_;
    float width_;
};

// The points of a star: `points` tips at `outer`, valleys at `inner`, the
// first tip at `rotation` degrees from straight up.
std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner, int points, float rotation);

} // namespace UiArt
