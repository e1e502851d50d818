/*
 * Finds where a moving sphere first touches a box or another sphere, by shrinking the mover to a
 * point and growing the target by its radius. The box sweep offers face, edge and corner
 * candidates to one record that keeps the earliest. Directions must be unit length for the results
 * to be distances.
 */
#include "engine/physics/SweepTests.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Kelvo::SweepTests {

namespace {

// Smallest t >= 0 where |origin + t*dir - centre| = r, entering from outside.
std::optional<float> EnterSphere(glm::vec3 origin, glm::vec3 dir, glm::vec3 centre, float r) {
    const glm::vec3 m = origin - centre;
    // With a unit direction the equation is t² + 2bt + c = 0, and the smaller root is the entry.
    // From 5 away, heading straight at radius 1: b = -5, c = 24, disc = 1, t = 4.
    const float b = glm::dot(m, dir);
    const float c = glm::dot(m, m) - r * r;
    if (c <= 0) return std::nullopt; // starts inside
    if (b >= 0) return std::nullopt; // moving away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    return -b - std::sqrt(disc);
}

// Entering an infinite cylinder along axis `a` through point `p`, radius r.
std::optional<float> EnterCylinder(glm::vec3 origin, glm::vec3 dir, int a, glm::vec3 p, float r) {
    const int i = (a + 1) % 3, j = (a + 2) % 3;
    const float mx = origin[i] - p[i], my = origin[j] - p[j];
    const float dx = dir[i], dy = dir[j];
    // The direction's part across the axis is usually shorter than 1, so unlike the sphere case
    // the quadratic keeps its leading factor. Zero means moving parallel to the axis, which never
    // enters the side.
    const float qa = dx * dx + dy * dy;
    if (qa <= 0) return std::nullopt;
    const float qb = mx * dx + my * dy;
    const float qc = mx * mx + my * my - r * r;
    if (qc <= 0 || qb >= 0) return std::nullopt;
    const float disc = qb * qb - qa * qc;
    if (disc < 0) return std::nullopt;
    return (-qb - std::sqrt(disc)) / qa;
}

struct Best {
    std::optional<Contact> contact;
    void Offer(float t, glm::vec3 point, glm::vec3 normal) {
        // Drops contacts behind the start; on a tie the first offered stays, so faces win over
        // edges and edges over corners.
        if (t >= 0 && (!contact || t < contact->distance)) contact = Contact{t, point, normal};
    }
};

} // namespace

std::optional<Contact> SweepSphereBox(glm::vec3 origin, glm::vec3 direction, float radius, glm::vec3 half) {
    // The swept sphere's centre hits the box grown by the radius (a rounded
    // box): six faces, twelve edge cylinders and eight corner spheres.
    const glm::vec3 rel = glm::abs(origin) - half;
    // A sphere that merely touches the box counts as overlapping. A ray must be strictly inside on
    // all axes, so a box with a zero extent has no inside and can be hit from either side.
    if (radius > 0 ? glm::length(glm::max(rel, glm::vec3(0))) <= radius : rel.x < 0 && rel.y < 0 && rel.z < 0)
        return std::nullopt; // starts inside or overlapping

    Best best;
    for (int a = 0; a < 3; ++a) {
        if (direction[a] == 0) continue;
        const float side = direction[a] < 0 ? 1.0f : -1.0f; // the face the ray approaches
        // With half extent 1, radius 0.5, start -5 and direction +1, the plane is at -1.5, t is
        // 3.5 and the contact lies at -1.
        const float plane = side * (half[a] + radius);
        const float t = (plane - origin[a]) / direction[a];
        const glm::vec3 centre = origin + direction * t;
        const int i = (a + 1) % 3, j = (a + 2) % 3;
        if (std::abs(centre[i]) <= half[i] && std::abs(centre[j]) <= half[j]) {
            glm::vec3 normal(0);
            normal[a] = side;
            glm::vec3 point = centre;
            point[a] = side * half[a];
            best.Offer(t, point, normal);
        }
    }
    // A plain ray needs only the faces; with no radius, the normals below would come from
    // zero-length vectors.
    if (radius > 0) {
        for (int a = 0; a < 3; ++a) {
            const int i = (a + 1) % 3, j = (a + 2) % 3;
            for (float si : {-1.0f, 1.0f}) {
                for (float sj : {-1.0f, 1.0f}) {
                    glm::vec3 edge(0);
                    edge[i] = si * half[i];
                    edge[j] = sj * half[j];
                    if (auto t = EnterCylinder(origin, direction, a, edge, radius)) {
                        const glm::vec3 centre = origin + direction * *t;
                        // Past the ends of the edge the corner spheres take over.
                        if (std::abs(centre[a]) <= half[a]) {
                            glm::vec3 point = edge;
                            point[a] = centre[a];
                            best.Offer(*t, point, glm::normalize(centre - point));
                        }
                    }
                }
            }
        }
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits pick the signs of x, y and z: corner 5 is (+x, -y, +z).
            const glm::vec3 p{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                              corner & 4 ? half.z : -half.z};
            if (auto t = EnterSphere(origin, direction, p, radius)) {
                const glm::vec3 centre = origin + direction * *t;
                best.Offer(*t, p, glm::normalize(centre - p));
            }
        }
    }
    return best.contact;
}

std::optional<Contact> SweepSphereSphere(glm::vec3 origin, glm::vec3 direction, float radius, glm::vec3 centre,
                                         float sphereRadius) {
    const auto t = EnterSphere(origin, direction, centre, radius + sphereRadius);
    if (!t) return std::nullopt;
    const glm::vec3 normal = glm::normalize(origin + direction * *t - centre);
    // Measured by the target's own radius, not the sum, to land on its surface.
    return Contact{*t, centre + normal * sphereRadius, normal};
}

} // namespace Kelvo::SweepTests
