/*
 * Keeps the list of enabled cameras and converts points between world, viewport (0 to 1 across the
 * camera's rectangle) and screen pixels. Conversions to the screen go through the view and
 * projection matrices; the way back rebuilds the point from the field of view or orthographic
 * size, and the ray methods build on that. In both directions z is the distance along the camera's
 * forward axis, so a converted point can be converted back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Kelvo {

namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

// The earliest enabled camera with the tag wins; null when there is none.
Camera* Camera::main() {
    for (Camera* camera : Enabled())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, leaving the enable order intact for main(); cameras of equal depth keep that
    // order.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Clamps the far edges rather than the size, so a rectangle partly off screen is cut, not
    // shifted: x -0.25 with width 1 covers 0 to 0.75.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Built from position and rotation only, so the object's scale doesn't distort the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t->position()) * glm::mat4_cast(t->rotation());
    // The camera looks along its local +Z, while OpenGL view space looks along -Z; the flip comes
    // after the inverse.
    return glm::scale(glm::mat4(1), {1, 1, -1}) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1);
    const glm::vec3 ndc = glm::vec3(clip) / (clip.w != 0 ? clip.w : 1.0f);
    const Transform* t = transform();
    // Taken from the world position instead of the nonlinear clip depth; negative means the point
    // is behind the camera.
    const float distance = glm::dot(world - t->position(), t->rotation() * glm::vec3(0, 0, 1));
    return {(ndc.x + 1) / 2, (ndc.y + 1) / 2, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::ViewportToCameraSpace(const glm::vec3& viewport) const {
    // Half the view's height at that depth: a 60 degree field of view at depth 10 gives 10 *
    // tan(30°), about 5.77. Orthographic views have the same height at every depth.
    const float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) / 2);
    return {(viewport.x * 2 - 1) * halfHeight * aspect(), (viewport.y * 2 - 1) * halfHeight, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToCameraSpace(viewport);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Rect pixels = pixelRect();
    // An empty rectangle yields 0 instead of dividing by zero.
    const float vx = pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0;
    const float vy = pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const Transform* t = transform();
    // The ray starts on the near plane, and the z passed in is ignored.
    const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(origin, t->rotation() * glm::vec3(0, 0, 1));
    // Perspective rays fan out from the camera's position, and Ray normalises the difference. This
    // needs a nonzero near plane, or the direction would be zero.
    return Ray(origin, origin - t->position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    const Rect pixels = pixelRect();
    const float vx = pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0;
    const float vy = pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0;
    return ViewportPointToRay({vx, vy, 0});
}

} // namespace Kelvo
