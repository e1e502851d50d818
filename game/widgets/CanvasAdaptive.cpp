/*
 * Awake takes the design ratio from the scaler's reference resolution, publishes the orientation
 * and runs Adapt; Update runs Adapt again once the screen ratio differs from the last one applied.
 * Adapt sets the scaler and the fitter together, so both follow the same side.
 */
#include "game/widgets/CanvasAdaptive.h"

#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/layout/AspectRatioFitter.h"

#include <sstream>

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(CanvasAdaptive, "CanvasAdaptive")

namespace {
// The casts come before the division, since 1080 / 1920 in integers would be 0.
float ScreenRatio() { return static_cast<float>(Kelvo::Screen::width()) / static_cast<float>(Kelvo::Screen::height()); }
} // namespace

void CanvasAdaptive::Awake() {
    canvasScaler = GetComponent<Kelvo::CanvasScaler>();
    ratioFitter = sceneObject()->GetOrAddComponent<Kelvo::AspectRatioFitter>();
    if (!canvasScaler) {
        Kelvo::Log::Error("CanvasAdaptive: no CanvasScaler on " + name());
        return;
    }
    const glm::vec2 reference = canvasScaler->referenceResolution;
    whRatioConst = reference.x / reference.y;
    // Must be set before Adapt, which reads IsPortrait back to choose the driving side.
    Framework::AppSetting::IsPortrait = reference.x < reference.y;
    Framework::AppSetting::isHeightCtrWidthFixedWidth = isHeightCtrWidthFixedWidth;
    Adapt();
}

void CanvasAdaptive::Update() {
    if (canvasScaler && ScreenRatio() != lastRatio) Adapt();
}

void CanvasAdaptive::Adapt() {
    const float r = ScreenRatio();
    // For a 1080x1920 design (0.5625), a 1080x2400 screen (0.45) is width driven and a 1536x2048
    // one (0.75) height driven. A landscape or square design is width driven on every screen.
    const bool widthDriven = !Framework::AppSetting::IsPortrait || r <= whRatioConst;
    canvasScaler->matchWidthOrHeight = widthDriven ? widthControlsHeightFactor : heightControlsWidthFactor;
    ratioFitter->aspectMode = widthDriven ? Kelvo::AspectRatioFitter::AspectMode::WidthControlsHeight
                                          : Kelvo::AspectRatioFitter::AspectMode::HeightControlsWidth;
    ratioFitter->aspectRatio = r;
    lastRatio = r;
    if (sceneObject()->activeInHierarchy()) StartRoutine(LogDesignResolution());
}

Kelvo::Routine CanvasAdaptive::LogDesignResolution() {
    co_await Kelvo::WaitForSeconds(1);
    // The scaler may have been destroyed during the one second wait.
    if (!canvasScaler) co_return;
    std::ostringstream line;
    line << "DesignResolutionInfo:{designWidth=" << canvasScaler->referenceResolution.x
         << ", designHeight=" << canvasScaler->referenceResolution.y
         << " , scaleX=0，scaleY=0，scaleWidth=" << Kelvo::Screen::width()
         << ", scaleHeight=" << Kelvo::Screen::height() << "}";
    Kelvo::Log::Info(line.str());
}

} // namespace Proj_vemt
