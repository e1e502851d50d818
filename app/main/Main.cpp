// vemt — the game executable: opens the window, starts the app from the boot
// scene "FrameworkLoad" and runs the frame loop until the window closes (or
// --frames N have run).
//
//   --board-demo          the board playing two placements of level 1
//   --demo-ui [template]  every UI widget and all 25 languages
//   --replay SCRIPT, --record SCRIPT   see ReplaySession
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/boot/APPInfo.h"
#include "app/boot/FrameworkLoad.h"
#include "app/boot/FrameworkServices.h"
#include "app/boot/GamePurchases.h"
#include "app/boot/ReplaySession.h"
#include "app/framework/module/GameFrameEntry.h"
#include "engine/core/LaunchOptions.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/demo/UIDemo.h"
#include "game/boarddemo/BoardDemo.h"
#include "game/screens/PaymentPromptUI.h"
#include "platform/sim/SimulatedPlatform.h"
#include "resources/bundles/AssetBundleManager.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace {

// The app's own road: the boot scene, which waits for the platform to name
// the game. On the desktop the simulated platform's launcher names it.
void StartApp() {
    Framework::APPInfo::InitializeApp();
    Framework::FrameworkLoad::RegisterScene();
    Kelvo::SceneManager::LoadScene(Framework::FrameworkLoad::SceneName);
    Platform::SimulatedPlatform::Current()->RequestStartGame(Framework::FrameworkServices::GameName);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string demoTemplate;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        if (*it != "--demo-ui") continue;
        const bool named = it + 1 != arguments.end() && (it + 1)->rfind("--", 0) != 0;
        demoTemplate = named ? *(it + 1) : Kelvo::UIDemo::DefaultTemplatePath().string();
        arguments.erase(it, it + (named ? 2 : 1));
        break;
    }
    const auto boardDemo = std::find(arguments.begin(), arguments.end(), "--board-demo");
    const bool showBoard = boardDemo != arguments.end();
    if (showBoard) arguments.erase(boardDemo);
    const Kelvo::LaunchOptions options = Kelvo::LaunchOptions::Parse(arguments);
    Kelvo::Engine::Init(options);
    auto display = Kelvo::Display::Open(options);
    if (!display) return 1;
    const Framework::ReplaySession replay(options, SDL_GetWindowID(display->window().native()));
    if (!replay.ready()) return 2;
    // The desktop stands in for the phone: its simulated platform answers the
    // SDK bridge from the first frame on.
    Platform::SimulatedPlatform::InstallDesktop().store().SetPrompt(
        [](const Platform::PaymentRequest& request, std::function<void(bool)> answer) {
            // The phone's payment sheet, drawn by the game.
            Proj_vemt::UI::MainMenu::PaymentPromptUI::Ask(request.title, request.currency + " " + request.price, std::move(answer));
        });
    if (showBoard) {
        ZelSDK::ZelSDKManager::InitSDK();
        Proj_vemt::BoardDemo::Build();
    } else if (!demoTemplate.empty()) {
        ZelSDK::ZelSDKManager::InitSDK();
        if (!Kelvo::UIDemo::Build(demoTemplate)) return 1;
    } else {
        StartApp();
    }
    const int exitCode = replay.ExitCode(Kelvo::Engine::Run());
    // The modules and the bundles they hold go before the process does:
    // nothing of them may be left for the static destructors.
    Framework::GamePurchases::Stop();
    Framework::GameFrameEntry::Shutdown();
    Framework::AssetBundleManager::Shutdown();
    Platform::SimulatedPlatform::Uninstall();
    display.reset();
    SDL_Quit();
    return exitCode;
}
