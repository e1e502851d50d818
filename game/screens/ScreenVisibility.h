#pragma once
// Show — the screens' way to show or hide an outlet by scale; a missing
// outlet (a template without that child) is left alone.
#include "data/helpers/ExtensionMethods.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Proj_vemt::UI::MainMenu {

inline void Show(Kelvo::SceneObject* object, bool visible) {
    if (object) Framework::ExtensionMethods::SetVisible(*object, visible);
}

inline void Show(Kelvo::Component* component, bool visible) { Show(component ? component->sceneObject() : nullptr, visible); }

} // namespace Proj_vemt::UI::MainMenu
