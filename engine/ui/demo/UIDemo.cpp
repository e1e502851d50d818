#include "engine/ui/demo/UIDemo.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/events/EventSystem.h"

#include <fstream>
#include <sstream>

namespace Kelvo {

std::filesystem::path UIDemo::DefaultTemplatePath() { return "content/demo/DemoUI.template"; }

SceneObject* UIDemo::Build(const std::filesystem::path& templatePath) {
    UIComponents::Register();
    std::ifstream file(templatePath);
    if (!file) {
        Log::Error("[UIDemo] cannot read " + templatePath.string());
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto source = Template::Parse(text.str(), templatePath.string());
    if (!source) return nullptr;

    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform()->setPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.16f, 0.18f, 0.24f, 1};
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    return Object::Instantiate(*source);
}

} // namespace Kelvo
