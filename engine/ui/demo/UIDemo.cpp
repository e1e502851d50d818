/*
 * Reads and parses the page templates, sets up a camera and an event system, then instantiates the
 * templates. Component registration comes before parsing, and the stage is built only once the
 * reads have succeeded, so a file that cannot be opened leaves the scene without half a demo.
 */
#include "engine/ui/demo/UIDemo.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/demo/DemoPager.h"
#include "engine/ui/events/EventSystem.h"

#include <fstream>
#include <sstream>

namespace Kelvo {

namespace {

std::shared_ptr<const Template> ReadTemplate(const std::filesystem::path& templatePath) {
    std::ifstream file(templatePath);
    // Null tells both builders to stop before they create objects.
    if (!file) {
        Log::Error("[UIDemo] cannot read " + templatePath.string());
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Template::Parse(text.str(), templatePath.string());
}

void BuildStage() {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform()->setPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.16f, 0.18f, 0.24f, 1};
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

} // namespace

std::vector<std::filesystem::path> UIDemo::DefaultPages() {
    return {PagesFolder() / "DemoUI.template", PagesFolder() / "GameWidgetsUI.template"};
}

std::filesystem::path UIDemo::PagesFolder() { return std::filesystem::path(Paths::packagedDataPath()) / "demo"; }

SceneObject* UIDemo::Build(const std::filesystem::path& templatePath) {
    UIComponents::Register();
    auto source = ReadTemplate(templatePath);
    if (!source) return nullptr;
    BuildStage();
    return Object::Instantiate(*source);
}

bool UIDemo::BuildPages(const std::vector<std::filesystem::path>& templatePaths) {
    UIComponents::Register();
    std::vector<std::shared_ptr<const Template>> sources;
    for (const auto& path : templatePaths) {
        sources.push_back(ReadTemplate(path));
        // Reading is finished before the first object is made: if the second of two files fails,
        // neither the stage nor the first page appears.
        if (!sources.back()) return false;
    }
    BuildStage();
    std::vector<SceneObject*> pages;
    // Keeps the order of templatePaths, so the pager opens on the first path's page.
    for (const auto& source : sources) pages.push_back(Object::Instantiate(*source));
    SceneObject::Create("DemoPager")->AddComponent<DemoPager>()->SetPages(std::move(pages));
    return true;
}

} // namespace Kelvo
