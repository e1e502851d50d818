#pragma once
// Kelvo::AspectRatioFitter — keeps its rectangle at width / height =
// aspectRatio: one side drives the other, or it fits inside or covers its
// parent (anchors stretched, centred).
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

class AspectRatioFitter final : public Component, public ILayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    bool controlsSelf() const override { return true; }
    Settings layoutSettings() const override { return {static_cast<float>(aspectMode), aspectRatio}; }

    KELVO_FIELDS(AspectRatioFitter, aspectMode, aspectRatio)
};

NLOHMANN_JSON_SERIALIZE_ENUM(AspectRatioFitter::AspectMode,
                             {{AspectRatioFitter::AspectMode::None, "None"},
                              {AspectRatioFitter::AspectMode::WidthControlsHeight, "WidthControlsHeight"},
                              {AspectRatioFitter::AspectMode::HeightControlsWidth, "HeightControlsWidth"},
                              {AspectRatioFitter::AspectMode::FitInParent, "FitInParent"},
                              {AspectRatioFitter::AspectMode::EnvelopeParent, "EnvelopeParent"}})

} // namespace Kelvo
