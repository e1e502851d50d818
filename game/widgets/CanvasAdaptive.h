#pragma once
// CanvasAdaptive — on the root canvas: decides how the canvas follows the
// screen's aspect ratio and publishes the design orientation (AppSetting
// IsPortrait, isHeightCtrWidthFixedWidth) for the UI module and the notch
// offset. A portrait design on a screen wider than the design is driven by
// the height; everything else by the width. Re-adapts when the ratio changes.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"

namespace Kelvo {
class AspectRatioFitter;
class CanvasScaler;
} // namespace Kelvo

namespace Proj_vemt {

class CanvasAdaptive : public Kelvo::Component {
public:
    float widthControlsHeightFactor = 0;
    float heightControlsWidthFactor = 1;
    bool isHeightCtrWidthFixedWidth = true;

    KELVO_FIELDS(CanvasAdaptive, widthControlsHeightFactor, heightControlsWidthFactor, isHeightCtrWidthFixedWidth)

    float LastRatio() const { return lastRatio; }
    Kelvo::AspectRatioFitter* RatioFitter() const { return ratioFitter.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Adapt();
    Kelvo::Routine LogDesignResolution();

    Kelvo::ObjectRef<Kelvo::AspectRatioFitter> ratioFitter;
    Kelvo::ObjectRef<Kelvo::CanvasScaler> canvasScaler;
    float lastRatio = 0;
    float whRatioConst = 0;
};

} // namespace Proj_vemt
