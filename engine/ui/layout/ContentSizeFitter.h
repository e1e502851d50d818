/*
 * Declares a layout controller that handles each axis in its own pass, both passes sharing one
 * helper that picks the fit mode by axis number.
 */
#pragma once
// Kelvo::ContentSizeFitter — sizes its own rectangle to the minimum or
// preferred size its layout elements report (a text, a layout group).
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Width is settled in this pass, so when it runs before the vertical one, a wrapped text's
    // preferred height is measured at the new width.
    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
    bool controlsSelf() const override { return true; }
    Settings layoutSettings() const override {
        return {static_cast<float>(horizontalFit), static_cast<float>(verticalFit)};
    }

    KELVO_FIELDS(ContentSizeFitter, horizontalFit, verticalFit)

protected:
    void HandleSelfFittingAlongAxis(int axis);
};

// The library maps an unknown string to the first pair, so Unconstrained should stay first.
NLOHMANN_JSON_SERIALIZE_ENUM(ContentSizeFitter::FitMode,
                             {{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
                              {ContentSizeFitter::FitMode::MinSize, "MinSize"},
                              {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}})

} // namespace Kelvo
