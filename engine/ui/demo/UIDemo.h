#pragma once
// Kelvo::UIDemo — the UI showcase: a camera that clears the screen, an event
// system, and the demo screen templates instantiated at the root as pages
// (Tab turns them). The game executable shows it with --demo-ui.
#include <filesystem>
#include <vector>

namespace Kelvo {

class SceneObject;

class UIDemo {
public:
    // The demo templates ship in the packaged files ("demo/", made from
    // content/demo), so the demo starts from any working folder.
    static std::filesystem::path PagesFolder();
    // Its pages: the engine's widgets, then the game's.
    static std::vector<std::filesystem::path> DefaultPages();
    // Builds the scene with one page; null (logged) when the template cannot be read.
    static SceneObject* Build(const std::filesystem::path& templatePath);
    // Builds the scene with every page, the first shown; false (logged) when
    // a template cannot be read.
    static bool BuildPages(const std::vector<std::filesystem::path>& templatePaths);
};

} // namespace Kelvo
