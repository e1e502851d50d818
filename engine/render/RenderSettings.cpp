/*
 * Keeps one ambient colour for the whole program, dark grey until it is set.
 */
#include "engine/render/RenderSettings.h"

namespace Kelvo {

namespace {
Color ambient{0.25f, 0.25f, 0.25f, 1};
} // namespace

Color RenderSettings::ambientLight() { return ambient; }

void RenderSettings::setAmbientLight(Color color) { ambient = color; }

} // namespace Kelvo
