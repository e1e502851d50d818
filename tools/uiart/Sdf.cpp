/*
 * Measures how far a point lies from the edge of each shape, and gives the box that encloses the
 * shape. Polygon and Stroke both build on SegmentDistance and BoundsOf, and StarPoints makes a
 * corner list for a Polygon.
 */
#include "tools/uiart/Sdf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace UiArt {

namespace {

Box BoundsOf(const std::vector<glm::vec2>& points, float grow) {
    if (points.empty()) return {};
    glm::vec2 lo = points.front(), hi = points.front();
    for (const auto& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x - grow, lo.y - grow, hi.x - lo.x + 2 * grow, hi.y - lo.y + 2 * grow};
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a, ap = p - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping to the segment's ends is what gives strokes round caps; a segment of no length
    // measures to a.
    const float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(ap - ab * t);
}

} // namespace

RoundRect::RoundRect(Box box, std::array<float, 4> radii) : box_(box), radii_(radii) {
    // Half the shorter side, so neighbouring corners cannot overlap: a 40 x 20 box cuts radius 30
    // to 10.
    const float limit = std::min(box.w, box.h) * 0.5f;
    for (float& r : radii_) r = std::clamp(r, 0.0f, limit);
}

float RoundRect::Distance(glm::vec2 p) const {
    const glm::vec2 half{box_.w * 0.5f, box_.h * 0.5f};
    const glm::vec2 rel = p - box_.centre();
    // y grows downward: top corners are rel.y < 0.
    const float r = rel.y < 0 ? (rel.x < 0 ? radii_[0] : radii_[1]) : (rel.x < 0 ? radii_[3] : radii_[2]);
    // q is measured from the centre of the corner's arc. For half (20, 10), r = 4 and rel (19, 0),
    // q is (3, -6) and the result 3 + 0 - 4 = -1, one pixel inside.
    const glm::vec2 q = glm::abs(rel) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Ellipse::Distance(glm::vec2 p) const {
    const glm::vec2 rel = p - centre_;
    // Also keeps two zero radii away from the division below.
    if (radii_.x == radii_.y) return glm::length(rel) - radii_.x;
    // Scaled-space distance: exact on the axes, close enough for icon shapes.
    const float k = glm::length(rel / radii_);
    return (k - 1) * std::min(radii_.x, radii_.y);
}

Box Ellipse::Bounds() const { return {centre_.x - radii_.x, centre_.y - radii_.y, radii_.x * 2, radii_.y * 2}; }

float Ring::Distance(glm::vec2 p) const { return std::abs(glm::length(p - centre_) - radius_) - width_ * 0.5f; }

Box Ring::Bounds() const {
    const float r = radius_ + width_ * 0.5f;
    return {centre_.x - r, centre_.y - r, r * 2, r * 2};
}

Polygon::Polygon(std::vector<glm::vec2> points, float round) : points_(std::move(points)), round_(round) {}

float Polygon::Distance(glm::vec2 p) const {
    const std::size_t n = points_.size();
    if (n < 3) return std::numeric_limits<float>::max();
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = points_[i], b = points_[j];
        best = std::min(best, SegmentDistance(p, a, b));
        // Even-odd test with a ray towards +x. The uneven comparison counts a shared corner once
        // and skips level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return (inside ? -best : best) - round_;
}

Box Polygon::Bounds() const { return BoundsOf(points_, round_); }

float Stroke::Distance(glm::vec2 p) const {
    if (points_.empty()) return std::numeric_limits<float>::max();
    // Starting from the first point makes a single point a round dot.
    float best = glm::length(p - points_.front());
    for (std::size_t i = 1; i < points_.size(); ++i) best = std::min(best, SegmentDistance(p, points_[i - 1], points_[i]));
    return best - width_ * 0.5f;
}

Box Stroke::Bounds() const { return BoundsOf(points_, width_ * 0.5f); }

std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> out;
    const int tips = std::max(points, 2);
    for (int i = 0; i < tips * 2; ++i) {
        // The -90 turns the first tip upwards, as y grows down. Five tips give ten points 36
        // degrees apart.
        const float angle = (rotation - 90.0f) * std::numbers::pi_v<float> / 180.0f + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(tips);
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back(centre + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return out;
}

} // namespace UiArt
