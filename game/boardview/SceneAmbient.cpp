/*
 * Writes the component's colour into the render settings on waking.
 */
#include "game/boardview/SceneAmbient.h"

#include "engine/render/RenderSettings.h"

namespace Proj_vemt {

void SceneAmbient::Awake() { Kelvo::RenderSettings::setAmbientLight(color); }

} // namespace Proj_vemt
