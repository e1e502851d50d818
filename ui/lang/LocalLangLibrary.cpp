/*
 * Registers the component by name and tests the English bit of localLibrary on each Update.
 */
#include "ui/lang/LocalLangLibrary.h"

#include "engine/core/Log.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(LocalLangLibrary, "LocalLangLibrary")

void LocalLangLibrary::Update() { Kelvo::Log::Info((localLibrary & LocalELangLibrary::EN) != 0 ? "True" : "False"); }

} // namespace Framework
