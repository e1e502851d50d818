/*
 * Starts the game's resources step by step, loads the board scene and then plays two plate drags
 * by injecting pointer input. Update is a state machine: a phase starts asynchronous work, and a
 * later frame moves on once a flag or the manifest object shows that it is done. The order
 * matters, since the configuration and the scene are loaded through the resources module, which is
 * initialised only after the manifest is there. OnSceneLoaded then builds the board control, and
 * Drag turns a frame count into a press, a glide and a release.
 */
#include "game/boarddemo/BoardDemo.h"

#include "framework/core/Helper.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/boardview/OperationControl.h"
#include "game/boardview/ParInistance.h"
#include "game/config/ConfigMgr.h"
#include "resources/assetbundle/ResLoadHelper.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesInfo.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/version/VersionMondule.h"
#include "ui/input/InputManager.h"

#include <glm/geometric.hpp>
#include <string>

namespace Proj_vemt {

namespace {

using Framework::GameFrameEntry;

// Frames of one drag: press, glide in steps, release.
constexpr int dragSteps = 12;

} // namespace

void BoardDemo::Build() { Framework::Helper::CreateHelper<BoardDemo>(); }

void BoardDemo::Start() {
    // Must come before the Manifest step, since Update passes this name to LoadManifest.
    Framework::AppSetting::SetDodeZazuName("Vemt");
    Framework::InputManager::Instance();
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<Framework::VersionMondule>(), [this] { versionDone = true; },
                               {});
}

void BoardDemo::OnDestroy() {
    // Input is unhooked while the board control still exists, the reverse of OnSceneLoaded, which
    // hooks it last.
    OperationControl::I().UnhookInput();
    control.reset();
    // The demo started the bundle road; it lets go of every bundle before
    // the process's statics go.
    GameFrameEntry::Shutdown();
    Framework::AssetBundleManager::Shutdown();
}

void BoardDemo::Update() {
    // Runs ahead of the switch so that the module is updated in every phase, including frames that
    // return early while waiting.
    GameFrameEntry::ResourcesModuleUpdate(Kelvo::Time::deltaTime(), Kelvo::Time::unscaledDeltaTime());
    switch (phase) {
    case Phase::Version:
        if (!versionDone) return;
        if (!Framework::AssetBundleManager::bundleServices) {
            Framework::CLog::Error("BoardDemo: the bundle list did not load");
            // Playing without a control does nothing, so this ends the demo quietly instead of
            // logging the error again each frame.
            phase = Phase::Playing;
            return;
        }
        Framework::AssetBundleManager::Initialize();
        Framework::AssetBundleManager::LoadManifest(Framework::AppSetting::DodeZazuName());
        phase = Phase::Manifest;
        return;
    case Phase::Manifest:
        if (!Framework::AssetBundleManager::AssetBundleManifestObject()) return;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<Framework::ResourcesModule>(), nullptr, {});
        GameFrameEntry::Start();
        Framework::ResLoadHelper::LoadAsset("data/config", [this](const std::shared_ptr<Framework::ResourcesInfo>& config) {
            ConfigMgr::Instance().SetConfigABRes(config);
            ConfigMgr::Instance().Initialize();
            configDone = true;
        });
        phase = Phase::Config;
        return;
    case Phase::Config:
        if (!configDone) return;
        // Additive: the demo's own object stays.
        Framework::ResLoadHelper::LoadScene("GameScene", [this](const std::shared_ptr<Framework::ResourcesInfo>&) { sceneDone = true; },
                                            true);
        phase = Phase::Scene;
        return;
    case Phase::Scene:
        if (!sceneDone) return;
        OnSceneLoaded();
        phase = Phase::Playing;
        return;
    case Phase::Playing:
        // No control exists when the bundle list or the scene's board was missing.
        if (!control) return;
        // The first drag presses at frame 20, glides through 21 to 32 and releases at 33; the
        // second runs from 60 to 73, so the two never overlap.
        ++frame;
        // Two drags a moment apart: the second plate's foods hop into the first.
        Drag(frame - 20, 0, {2, 1});
        Drag(frame - 60, 1, {2, 2});
        return;
    }
}

void BoardDemo::OnSceneLoaded() {
    ParInistance* holder = ParInistance::Instance();
    if (!holder->Table || !holder->refreshPar) {
        Framework::CLog::Error("BoardDemo: \"GameScene\" has no board");
        return;
    }
    control = std::make_unique<PlaneControl>(random, BoardAssets::FromBundles());
    const SettingConfig& settings = ConfigMgr::Instance().settingConfig;
    // A configured value of zero or less leaves the control's own default in place.
    if (settings.moveSpeed > 0) control->moveSpeed = static_cast<float>(settings.moveSpeed);
    if (settings.RotateSpeed > 0) control->RotateSpeed = static_cast<float>(settings.RotateSpeed);
    control->InitPlace(holder->Table.get(), holder->refreshPar.get());
    // An empty rule is enough here, because the generator deals its fixed plates on level 1 and
    // also for a rule it cannot use.
    control->InitReadyPlane(1, {});
    OperationControl::I().HookInput();
}

glm::vec2 BoardDemo::ScreenOf(glm::vec3 world) const {
    const Kelvo::Camera* camera = Kelvo::Camera::main();
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : glm::vec3(0);
    return {screen.x, screen.y};
}

void BoardDemo::Drag(int step, int readyIndex, Cell cell) {
    // Steps outside 0 to 13 are ignored, which lets Update call this on every frame for both
    // drags.
    if (step < 0 || step > dragSteps + 1) return;
    const auto& ready = control->ReadyElement();
    ElementEntity* plate = readyIndex < static_cast<int>(ready.size()) ? control->ReadyEntityOf(*ready[readyIndex]) : nullptr;
    Kelvo::Transform* target = control->CellTransform(cell);
    if (!target) return;
    if (step == 0) {
        if (!plate) {
            Framework::CLog::Error("BoardDemo: ready plate " + std::to_string(readyIndex) + " is not shown");
            return;
        }
        Kelvo::Input::InjectPointerDown(ScreenOf(plate->transform()->position()));
        return;
    }
    // The dragged plate floats above and half a unit left of the finger's
    // point on the drag surface, and drops along the view ray from there.
    const glm::vec3 cellAt = target->position();
    const Kelvo::Camera* camera = Kelvo::Camera::main();
    const glm::vec3 view = glm::normalize(cellAt - camera->transform()->position());
    // Goes back along the view ray until the height equals dragHeight. With the cell at height 0,
    // dragHeight 2 and view.y -0.8, the distance is 2.5 and the point rises by 2.
    const glm::vec3 above = cellAt - view * ((OperationControl::I().dragHeight - cellAt.y) / -view.y);
    Kelvo::SceneObject* surface = Kelvo::SceneObject::Find("Board/DragPlane");
    const float surfaceHeight = surface ? surface->transform()->position().y : 0.0f;
    // The half unit added to x cancels the plate's offset to the left of the finger.
    const glm::vec2 to = ScreenOf({above.x + 0.5f, surfaceHeight, above.z});
    if (step <= dragSteps) {
        const glm::vec3 from = Kelvo::Input::mousePosition();
        // The share is of the way still left: 1/12 at step 1, 1/11 at step 2 and all of it at step
        // 12, which gives an even glide that ends on the target.
        const float share = 1.0f / static_cast<float>(dragSteps - step + 1);
        Kelvo::Input::InjectPointerMove(glm::mix(glm::vec2(from.x, from.y), to, share));
        return;
    }
    Kelvo::Input::InjectPointerUp(to);
}

} // namespace Proj_vemt
