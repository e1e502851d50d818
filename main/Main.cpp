// vemt — the game executable: opens the window, starts the app from the boot
// scene "FrameworkLoad" and runs the frame loop until the window closes (or
// --frames N have run). `vemt --help` lists the options (LaunchArguments
// reads them).
//
// Every way out (a window close, the exit dialog, the window destroyed or the
// X connection lost) ends the frame loop, so the quit-time save runs once and
// everything below is torn down here, never by static destructors.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boot/APPInfo.h"
#include "boot/DevScreens.h"
#include "boot/FrameworkLoad.h"
#include "boot/FrameworkServices.h"
#include "boot/GamePurchases.h"
#include "boot/LaunchArguments.h"
#include "boot/LaunchClock.h"
#include "boot/PlayerSession.h"
#include "boot/ReplaySession.h"
#include "boot/ServerSession.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/core/LaunchOptions.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Display.h"
#include "engine/platform/XConnectionGuard.h"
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

// The demo launches start the SDK layer alone.
void StartSdk() {
    Framework::FrameworkServices::InstallSdkManagers();
    ZelSDK::ZelSDKManager::InitSDK();
}

} // namespace

int main(int argc, char** argv) {
    const Framework::LaunchArguments launch = Framework::LaunchArguments::Take({argv + 1, argv + argc});
    const Kelvo::LaunchOptions& options = launch.options;
    if (options.help) {
        std::fputs(Kelvo::LaunchOptions::Usage().c_str(), stdout);
        return 0;
    }
    Kelvo::Engine::Init(options);
    const auto session = Framework::PlayerSession::Start(options);
    auto display = Kelvo::Display::Open(options);
    if (!display) return 1;
    const Framework::ReplaySession replay(options, SDL_GetWindowID(display->window().native()));
    if (!replay.ready()) return 2;
    session->ShowNotices(display->window());
    // The desktop stands in for the phone: its simulated platform answers the
    // SDK bridge from the first frame on.
    Platform::SimulatedPlatform& phone = Platform::SimulatedPlatform::InstallDesktop(
        launch.clockStart ? Framework::LaunchClock::Install(*launch.clockStart) : std::function<std::int64_t()>{});
    // `--account ID`: the phone is signed in to that platform account, whatever
    // its account menu was left at.
    if (!launch.server.account.empty()) {
        phone.state().accountUserId = launch.server.account;
        phone.install().SetAccount(std::nullopt);
    }
    phone.store()
        .SetPrompt(
        [](const Platform::PaymentRequest& request, std::function<void(bool)> answer) {
            // The phone's payment sheet, drawn by the game.
            Proj_vemt::UI::MainMenu::PaymentPromptUI::Ask(request.title, request.currency + " " + request.price, std::move(answer));
        });
    if (launch.boardDemo) {
        StartSdk();
        Proj_vemt::BoardDemo::Build();
    } else if (!launch.demoPages.empty()) {
        StartSdk();
        if (!Kelvo::UIDemo::BuildPages(launch.demoPages)) return 1;
    } else {
        StartApp();
        Framework::ServerSession::Start(launch.server);
    }
    const int exitCode = replay.ExitCode(Kelvo::Engine::Run());
    // The modules and the bundles they hold go before the process does:
    // nothing of them may be left for the static destructors.
    Framework::GamePurchases::Stop();
    Framework::DevScreens::Stop();
    Framework::GameFrameEntry::Shutdown();
    Framework::AssetBundleManager::Shutdown();
    Platform::SimulatedPlatform::Uninstall();
    display.reset();
    // A broken X connection is left for the process exit to close.
    if (!Kelvo::XConnectionGuard::broken()) SDL_Quit();
    return exitCode;
}
