#pragma once
// Kelvo::Physics — queries against every enabled collider. Layer masks have
// bit n set for layer n; results run nearest first.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Kelvo {

class Physics {
public:
    static constexpr std::uint32_t AllLayers = ~0u;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

    // The nearest hit; hitInfo is left alone on a miss.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        std::uint32_t layerMask = AllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::uint32_t layerMask = AllLayers);

    // A sphere of the radius moved along the ray; the hit point is where it
    // first touches a collider, the distance how far its centre moved.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Infinity,
                           std::uint32_t layerMask = AllLayers);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 std::uint32_t layerMask = AllLayers);
};

} // namespace Kelvo
