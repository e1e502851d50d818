#pragma once
// Kelvo::Camera — draws the scene from its object's placement: perspective or
// orthographic, into a viewport rect of the screen, after the cameras of lower
// depth. Looks along its object's +Z.
//
// Screen points are in pixels from the lower-left corner of the screen; their
// z is the distance in world units in front of the camera. Viewport points are
// 0..1 across the camera's rect.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/io/Record.h"
#include "engine/physics/Ray.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace Kelvo {

// There is no sky: Skybox clears like SolidColor.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
NLOHMANN_JSON_SERIALIZE_ENUM(CameraClearFlags, {{CameraClearFlags::Skybox, "Skybox"},
                                                {CameraClearFlags::SolidColor, "SolidColor"},
                                                {CameraClearFlags::Depth, "Depth"},
                                                {CameraClearFlags::Nothing, "Nothing"}})

class Camera final : public Component {
public:
    // ---- Settings (read every frame; change them freely) ----------------------------
    bool orthographic = false;
    float fieldOfView = 60;     // vertical, degrees
    float orthographicSize = 5; // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;           // lower depths draw first
    unsigned cullingMask = ~0u; // bit n: objects on layer n are drawn
    Rect rect{0, 0, 1, 1};      // viewport, 0..1 of the screen

    // ---- Derived ----------------------------------------------------------------------
    Rect pixelRect() const;
    float aspect() const;
    // GL conventions: the camera looks down -Z of this space, clip depth -1..1.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // ---- Conversions --------------------------------------------------------------------
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // ---- All cameras ---------------------------------------------------------------------
    // The first enabled camera tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras in drawing order (depth, then the order they were enabled).
    static std::vector<Camera*> allCameras();

    KELVO_FIELDS(Camera, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, clearFlags,
                 backgroundColor, depth, cullingMask, rect)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space point (left-handed, +Z forward) for a viewport point.
    glm::vec3 ViewportToCameraSpace(const glm::vec3& viewport) const;
};

} // namespace Kelvo
