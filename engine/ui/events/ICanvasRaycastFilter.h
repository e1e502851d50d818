#pragma once
// Kelvo::ICanvasRaycastFilter — a component that can refuse raycasts to the
// graphics on its object and below (masks, alpha tests, polygon hit areas).
#include <glm/vec2.hpp>

namespace Kelvo {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // eventCamera is null for screen-space overlay canvases.
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace Kelvo
