#pragma once
// Kelvo::CanvasScaler — sets its root canvas's scale factor from the screen:
// a constant factor, or scaled from a reference resolution matching the width
// (match 0), the height (match 1) or a log-space blend between them; Expand
// and Shrink take the smaller or the larger of the two ratios.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Kelvo {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
NLOHMANN_JSON_SERIALIZE_ENUM(ScaleMode, {{ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                         {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
                                         {ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}})
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
NLOHMANN_JSON_SERIALIZE_ENUM(ScreenMatchMode, {{ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                                               {ScreenMatchMode::Expand, "Expand"},
                                               {ScreenMatchMode::Shrink, "Shrink"}})

class CanvasScaler final : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;                  // ConstantPixelSize
    glm::vec2 referenceResolution{800, 600}; // ScaleWithScreenSize
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;           // 0 width .. 1 height
    float referencePixelsPerUnit = 100;
    float physicalUnitDpi = 96;             // ConstantPhysicalSize: a canvas unit is 1/96 inch

    // The factor for a screen of this size (pixels) and density.
    float ComputeScaleFactor(glm::vec2 screenSize, float dpi) const;
    // Applies the factor to the canvas on this object (root canvases only).
    void Handle();

    KELVO_FIELDS(CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
                 referencePixelsPerUnit, physicalUnitDpi)
};

} // namespace Kelvo
