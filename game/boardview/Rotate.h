#pragma once
// Rotate — turns its object about the up axis by `speed` degrees every frame
// (per frame, not per second). Carried by each cell's dotted outline, which
// it hands to the touch control when it starts.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"

namespace Proj_vemt {

class Rotate final : public Kelvo::Component {
public:
    float speed = 1;

    KELVO_FIELDS(Rotate, speed)

protected:
    void Start() override;
    void Update() override;
};

} // namespace Proj_vemt
