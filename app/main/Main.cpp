// vemt — the game executable: opens the window, starts the app from the boot
// scene "FrameworkLoad" and runs the frame loop until the window closes (or
// --frames N have run). `vemt --help` lists the options.
//
//   --board-demo          the board playing two placements of level 1
//   --demo-ui [template]  every UI widget and all 25 languages, then (Tab) the game's
//   --clock DATE[THH:MM[:SS]]  the device clock starts at that local time
//   --new-res [CDN]       the new loader, updated first from the phone's CDN or the given one (NewResRun)
//   --slow-scene SECONDS  reading a scene bundle takes that much longer (SlowScene)
//   --replay SCRIPT, --record SCRIPT   see ReplaySession
//   --server URL, --account ID   see ServerSession
//
// Every way out (a window close, the exit dialog, the window destroyed or the
// X connection lost) ends the frame loop, so the quit-time save runs once and
// everything below is torn down here, never by static destructors.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <filesystem>
#include <vector>

#include "app/boot/APPInfo.h"
#include "app/boot/DevScreens.h"
#include "app/boot/FrameworkLoad.h"
#include "app/boot/NewResRun.h"
#include "app/boot/FrameworkServices.h"
#include "app/boot/GamePurchases.h"
#include "app/boot/LaunchClock.h"
#include "app/boot/PlayerSession.h"
#include "app/boot/ReplaySession.h"
#include "app/boot/ServerSession.h"
#include "app/boot/SlowScene.h"
#include "app/framework/module/GameFrameEntry.h"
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

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::vector<std::filesystem::path> demoPages;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        if (*it != "--demo-ui") continue;
        const bool named = it + 1 != arguments.end() && (it + 1)->rfind("--", 0) != 0;
        demoPages = named ? std::vector<std::filesystem::path>{*(it + 1)} : Kelvo::UIDemo::DefaultPages();
        arguments.erase(it, it + (named ? 2 : 1));
        break;
    }
    const auto boardDemo = std::find(arguments.begin(), arguments.end(), "--board-demo");
    const bool showBoard = boardDemo != arguments.end();
    if (showBoard) arguments.erase(boardDemo);
    const std::optional<std::int64_t> clockStart = Framework::LaunchClock::TakeOption(arguments);
    const Framework::ServerSession::Options server = Framework::ServerSession::TakeOptions(arguments);
    Framework::NewResRun::TakeOption(arguments);
    Framework::SlowScene::TakeOption(arguments);
    const Kelvo::LaunchOptions options = Kelvo::LaunchOptions::Parse(arguments);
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
        clockStart ? Framework::LaunchClock::Install(*clockStart) : std::function<std::int64_t()>{});
    // `--account ID`: the phone is signed in to that platform account, whatever
    // its account menu was left at.
    if (!server.account.empty()) {
        phone.state().accountUserId = server.account;
        phone.install().SetAccount(std::nullopt);
    }
    phone.store()
        .SetPrompt(
        [](const Platform::PaymentRequest& request, std::function<void(bool)> answer) {
            // The phone's payment sheet, drawn by the game.
            Proj_vemt::UI::MainMenu::PaymentPromptUI::Ask(request.title, request.currency + " " + request.price, std::move(answer));
        });
    if (showBoard) {
        ZelSDK::ZelSDKManager::InitSDK();
        Proj_vemt::BoardDemo::Build();
    } else if (!demoPages.empty()) {
        ZelSDK::ZelSDKManager::InitSDK();
        if (!Kelvo::UIDemo::BuildPages(demoPages)) return 1;
    } else {
        StartApp();
        Framework::ServerSession::Start(server);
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
