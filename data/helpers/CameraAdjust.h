#pragma once
// CameraAdjust — fits its camera to screens taller than the design size by
// widening the view (orthographic size or field of view) once at start.
#include "engine/scene/Component.h"

namespace Framework {

class CameraAdjust : public Kelvo::Component {
public:
    int ManualWidth = 720;
    int ManualHeight = 1280;

    // 1 for a screen as wide as the design or wider.
    static float FitFactor(int screenWidth, int screenHeight, int manualWidth, int manualHeight);

protected:
    void Start() override;
};

} // namespace Framework
