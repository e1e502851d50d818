#pragma once
// Kelvo::Light — the scene's directional light, shining along its object's +Z.
// Only the first enabled light is used.
#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class Light final : public Component {
public:
    Color color = Colors::White;
    float intensity = 1;

    // The light the render pass uses; null when none is enabled.
    static Light* main();

    KELVO_FIELDS(Light, color, intensity)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kelvo
