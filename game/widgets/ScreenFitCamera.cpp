/*
 * Enlarges the camera's orthographic size at start if the visible width falls short of fitWidth.
 */
#include "game/widgets/ScreenFitCamera.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(ScreenFitCamera, "ScreenFitCamera")

void ScreenFitCamera::Start() {
    auto* camera = GetComponent<Kelvo::Camera>();
    if (!camera) return;
    const float aspect = static_cast<float>(Kelvo::Screen::width()) / static_cast<float>(Kelvo::Screen::height());
    // orthographicSize is half the view's height: at aspect 0.5, size 6.4 shows 6.4 units across,
    // so a fitWidth of 7.2 raises it to 7.2.
    if (2 * camera->orthographicSize * aspect < fitWidth) camera->orthographicSize = fitWidth / (2 * aspect);
}

} // namespace Proj_vemt
