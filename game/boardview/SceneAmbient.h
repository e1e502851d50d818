#pragma once
// SceneAmbient — the light a scene adds to every lit surface, set from the
// scene file when the scene wakes.
#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Proj_vemt {

class SceneAmbient final : public Kelvo::Component {
public:
    Kelvo::Color color{0.25f, 0.25f, 0.25f, 1};

    KELVO_FIELDS(SceneAmbient, color)

protected:
    void Awake() override;
};

} // namespace Proj_vemt
