/*
 * Turns the display size or density into a scale factor and hands it to the root canvas on the
 * same object. Handle only stores the factor; Canvas::PlaceRoot applies it afterwards. When Handle
 * returns early, the canvas keeps the factor it had.
 */
#include "engine/ui/core/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/core/Canvas.h"

namespace Kelvo {

float CanvasScaler::ComputeScaleFactor(glm::vec2 screen, float dpi) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
        return dpi > 0 ? dpi / physicalUnitDpi : 1.0f;
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // Empty sizes would lead to a division by zero or the logarithm of zero below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const glm::vec2 ratio = screen / referenceResolution;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1. Expand takes 1,
        // giving a 1600x600 canvas that is never smaller than the reference; Shrink takes 2,
        // giving 800x300, never larger.
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space keeps a 2x-wide and a 2x-tall screen symmetric.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 2 and 0.5 at match 0.5 have logarithms 1 and -1, which cancel to a factor of 1; a
    // plain average would give 1.25.
    const float logScale = std::log2(ratio.x) * (1 - match) + std::log2(ratio.y) * match;
    return std::exp2(logScale);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || !isActiveAndEnabled()) return;
    if (canvas->renderMode == RenderMode::WorldSpace) return;
    canvas->setScaleFactor(ComputeScaleFactor(canvas->renderingDisplaySize(), Screen::dpi()));
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

} // namespace Kelvo
