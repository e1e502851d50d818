#pragma once
// Kelvo::RenderSettings — scene-wide lighting every lit material adds.
#include "engine/render/Color.h"

namespace Kelvo {

class RenderSettings {
public:
    static Color ambientLight();
    static void setAmbientLight(Color color);
};

} // namespace Kelvo
