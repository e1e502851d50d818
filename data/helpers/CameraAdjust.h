#pragma once
// CameraAdjust — fits its camera to screens taller than the design size by
// widening the view (orthographic size or field of view) at start. A window
// resized later is fitted again, from the view the camera started with.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace Framework {

class CameraAdjust : public Kelvo::Component {
public:
    int ManualWidth = 720;
    int ManualHeight = 1280;

    KELVO_FIELDS(CameraAdjust, ManualWidth, ManualHeight)

    // 1 for a screen as wide as the design or wider.
    static float FitFactor(int screenWidth, int screenHeight, int manualWidth, int manualHeight);

protected:
    void Start() override;
    void Update() override;

private:
    void Fit();

    float designView = 0; // the orthographic size or field of view at start
    int fittedWidth = 0;
    int fittedHeight = 0;
};

} // namespace Framework
