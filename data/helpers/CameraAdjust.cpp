#include "data/helpers/CameraAdjust.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Framework {

float CameraAdjust::FitFactor(int screenWidth, int screenHeight, int manualWidth, int manualHeight) {
    if (screenWidth <= 0 || manualWidth <= 0 || manualHeight <= 0) return 1;
    const float screenRatio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    const float designRatio = static_cast<float>(manualHeight) / static_cast<float>(manualWidth);
    float height = static_cast<float>(manualHeight);
    if (screenRatio > designRatio)
        height = std::nearbyint(static_cast<float>(manualWidth) / static_cast<float>(screenWidth) * screenHeight);
    return height / static_cast<float>(manualHeight);
}

void CameraAdjust::Start() {
    Kelvo::Camera* camera = GetComponent<Kelvo::Camera>();
    if (!camera) return;
    const float factor = FitFactor(Kelvo::Screen::width(), Kelvo::Screen::height(), ManualWidth, ManualHeight);
    if (camera->orthographic) camera->orthographicSize *= factor;
    else camera->fieldOfView *= factor;
}

} // namespace Framework
