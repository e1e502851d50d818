#pragma once
// ScreenFitCamera — on an orthographic camera: widens the view once, when
// started, so that fitWidth world units always fit across the screen. It
// never narrows the view.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace Proj_vemt {

class ScreenFitCamera : public Kelvo::Component {
public:
    float fitHeight = 12.8f; // kept for the scenes; not read
    float fitWidth = 7.2f;

    KELVO_FIELDS(ScreenFitCamera, fitHeight, fitWidth)

protected:
    void Start() override;
};

} // namespace Proj_vemt
