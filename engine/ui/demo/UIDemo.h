#pragma once
// Kelvo::UIDemo — the UI showcase: a camera that clears the screen, an event
// system, and the demo screen template instantiated at the root. The game
// executable shows it with --demo-ui.
#include <filesystem>

namespace Kelvo {

class SceneObject;

class UIDemo {
public:
    // The demo template shipped with the sources.
    static std::filesystem::path DefaultTemplatePath();
    // Builds the scene; null (logged) when the template cannot be read.
    static SceneObject* Build(const std::filesystem::path& templatePath);
};

} // namespace Kelvo
