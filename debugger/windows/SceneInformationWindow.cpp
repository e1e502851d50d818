/*
 * Shows the scene count and the state of the active scene, asked of SceneManager on each draw.
 */
#include "debugger/windows/SceneInformationWindow.h"

#include "debugger/windows/InfoFormat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Debugger {

void SceneInformationWindow::DrawContent() {
    using namespace InfoFormat;
    // This can be null; the rows below then fall back to an empty name, false flags and a root
    // count of 0.
    const auto scene = Kelvo::SceneManager::GetActiveScene();
    DrawSection("<b>Scene Information</b>",
                {{"Scene Count", std::to_string(Kelvo::SceneManager::sceneCount())},
                 {"Active Scene Name", scene ? scene->name() : ""},
                 {"Active Scene Is Loaded", Bool(scene && scene->isLoaded())},
                 {"Active Scene Is Valid", Bool(scene != nullptr)},
                 {"Active Scene Root Count", std::to_string(scene ? scene->rootCount() : 0)}});
}

} // namespace Debugger
