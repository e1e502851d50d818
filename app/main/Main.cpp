// vemt — the game executable: opens the window, shows the first scene and
// runs the frame loop until the window closes (or --frames N have run).
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/demo/UIDemo.h"
#include "game/board/BoardDemo.h"
#include "platform/sim/SimulatedPlatform.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace {

// Turns its object about the up axis; shows the loop is running.
class Spin final : public Kelvo::Component {
public:
    float degreesPerSecond = 45;

protected:
    void Update() override { transform()->Rotate({0, degreesPerSecond * Kelvo::Time::deltaTime(), 0}); }
    void OnApplicationQuit() override {
        Kelvo::Log::Info("[TestScene] quit after " + std::to_string(Kelvo::Time::frameCount()) + " frames");
    }
};

// The engine's test scene until the boot scene takes over: a lit ground
// plane with a few coloured shapes, seen from above at an angle.
class TestScene {
public:
    static void Build() {
        Kelvo::SceneObject* eye = Kelvo::SceneObject::Create("Main Camera");
        eye->setTag("MainCamera");
        eye->transform()->setPosition({0, 11, -7.5f});
        eye->transform()->LookAt({0, 0, 0.6f});
        auto* camera = eye->AddComponent<Kelvo::Camera>();
        camera->clearFlags = Kelvo::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.55f, 0.72f, 0.9f, 1};

        Kelvo::SceneObject* sun = Kelvo::SceneObject::Create("Directional Light");
        sun->transform()->setEulerAngles({50, -30, 0});
        sun->AddComponent<Kelvo::Light>()->color = {1, 0.96f, 0.88f, 1};
        Kelvo::RenderSettings::setAmbientLight({0.38f, 0.4f, 0.46f, 1});

        Kelvo::SceneObject* ground = Shape("Ground", Kelvo::Mesh::Plane({16, 16}), {0.5f, 0.46f, 0.4f, 1}, {0, 0, 0});
        ground->AddComponent<Kelvo::PlaneCollider>()->size = {16, 16};

        Box("Red Box", {0.9f, 0.25f, 0.2f, 1}, {-1.8f, 0.5f, 1.5f});
        Box("Green Box", {0.3f, 0.75f, 0.35f, 1}, {1.8f, 0.5f, 1.5f});
        Box("Blue Box", {0.25f, 0.45f, 0.9f, 1}, {-1.8f, 0.5f, -1.5f});
        Box("Yellow Box", {0.95f, 0.8f, 0.2f, 1}, {1.8f, 0.5f, -1.5f});
        Box("Spinner", {0.85f, 0.4f, 0.8f, 1}, {0, 0.75f, 0}, 1.5f)->AddComponent<Spin>();
    }

private:
    static Kelvo::SceneObject* Shape(const char* name, std::shared_ptr<Kelvo::Mesh> mesh, Kelvo::Color color,
                                     glm::vec3 position) {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create(name);
        object->transform()->setPosition(position);
        auto* renderer = object->AddComponent<Kelvo::MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->material = Kelvo::Material::Lit(color);
        return object;
    }

    static Kelvo::SceneObject* Box(const char* name, Kelvo::Color color, glm::vec3 position, float size = 1) {
        Kelvo::SceneObject* box = Shape(name, Kelvo::Mesh::Box(glm::vec3(size)), color, position);
        box->AddComponent<Kelvo::BoxCollider>()->size = glm::vec3(size);
        return box;
    }
};

} // namespace

int main(int argc, char** argv) {
    // --demo-ui [template] shows the UI showcase in place of the test scene.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string demoTemplate;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        if (*it != "--demo-ui") continue;
        const bool named = it + 1 != arguments.end() && (it + 1)->rfind("--", 0) != 0;
        demoTemplate = named ? *(it + 1) : Kelvo::UIDemo::DefaultTemplatePath().string();
        arguments.erase(it, it + (named ? 2 : 1));
        break;
    }
    // --board-demo shows the board playing two placements of level 1.
    const auto boardDemo = std::find(arguments.begin(), arguments.end(), "--board-demo");
    const bool showBoard = boardDemo != arguments.end();
    if (showBoard) arguments.erase(boardDemo);
    const Kelvo::LaunchOptions options = Kelvo::LaunchOptions::Parse(arguments);
    Kelvo::Engine::Init(options);
    auto display = Kelvo::Display::Open(options);
    if (!display) return 1;
    // The desktop stands in for the phone: its simulated platform answers the
    // SDK bridge from the first frame on.
    Platform::SimulatedPlatform::InstallDesktop();
    ZelSDK::ZelSDKManager::InitSDK();
    if (showBoard) Proj_vemt::BoardDemo::Build();
    else if (demoTemplate.empty()) TestScene::Build();
    else if (!Kelvo::UIDemo::Build(demoTemplate)) return 1;
    const int exitCode = Kelvo::Engine::Run();
    Platform::SimulatedPlatform::Uninstall();
    display.reset();
    SDL_Quit();
    return exitCode;
}
