#include "data/helpers/CameraAdjust.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(CameraAdjust, "CameraAdjust")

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
    const Kelvo::Camera* camera = GetComponent<Kelvo::Camera>();
    if (!camera) return;
    designView = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    Fit();
}

void CameraAdjust::Update() {
    if (designView > 0 && (Kelvo::Screen::width() != fittedWidth || Kelvo::Screen::height() != fittedHeight)) Fit();
}

void CameraAdjust::Fit() {
    Kelvo::Camera* camera = GetComponent<Kelvo::Camera>();
    if (!camera) return;
    fittedWidth = Kelvo::Screen::width();
    fittedHeight = Kelvo::Screen::height();
    const float view = designView * FitFactor(fittedWidth, fittedHeight, ManualWidth, ManualHeight);
    if (camera->orthographic) camera->orthographicSize = view;
    else camera->fieldOfView = view;
}

} // namespace Framework
