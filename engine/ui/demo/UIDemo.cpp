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

// A relative path is taken from the current folder, else from the source
// tree the executable was built in (one folder above it).
std::filesystem::path Locate(const std::filesystem::path& path) {
    std::error_code error;
    if (path.is_absolute() || std::filesystem::exists(path, error)) return path;
    const auto beside = Paths::executableFolder().parent_path() / path;
    return std::filesystem::exists(beside, error) ? beside : path;
}

std::shared_ptr<const Template> ReadTemplate(const std::filesystem::path& templatePath) {
    std::ifstream file(Locate(templatePath));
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

std::filesystem::path UIDemo::DefaultTemplatePath() { return "content/demo/DemoUI.template"; }

std::vector<std::filesystem::path> UIDemo::DefaultPages() {
    return {DefaultTemplatePath(), "content/demo/GameWidgetsUI.template"};
}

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
        if (!sources.back()) return false;
    }
    BuildStage();
    std::vector<SceneObject*> pages;
    for (const auto& source : sources) pages.push_back(Object::Instantiate(*source));
    SceneObject::Create("DemoPager")->AddComponent<DemoPager>()->SetPages(std::move(pages));
    return true;
}

} // namespace Kelvo
