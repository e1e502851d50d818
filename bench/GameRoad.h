#pragma once
// The game's road for the benches that run it in-process, headless: a fresh
// start from the boot scene on the packaged content, the home screen taking
// input, and level 1 started as the home screen's begin button starts it.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Display.h"
#include "game/level/LevelControl.h"
#include "game/screens/HomeUI.h"
#include "game/screens/LoadUI.h"
#include "game/screens/MainUI.h"
#include "tests/boot/startup/BootState.h"
#include "tests/data/TempDataFolder.h"
#include "ui/framework/UIModule.h"

namespace GameRoad {

// Frames a step may take before the road counts as broken.
constexpr int kMaxFrames = 1200;

inline std::shared_ptr<Framework::BaseUI> Screen(std::string_view name) {
    auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>();
    return ui ? ui->GetUI(name) : nullptr;
}

inline bool IsOpen(std::string_view name) {
    const auto screen = Screen(name);
    return screen && screen->State() == Framework::UIState::Open;
}

inline bool IsGone(std::string_view name) {
    const auto screen = Screen(name);
    return !screen || screen->State() == Framework::UIState::Disposed || screen->State() == Framework::UIState::Closed;
}

// The home screen is open and the loading screen no longer covers it.
inline bool HomeTakesInput() {
    return IsOpen(Proj_vemt::UI::MainMenu::HomeUI::UIClassName) && IsGone(Proj_vemt::UI::MainMenu::LoadUI::UIClassName);
}

// The game's window, headless; null (logged) without a GL context.
inline std::unique_ptr<Kelvo::Display> OpenDisplay() {
    Kelvo::LaunchOptions options;
    options.headless = true;
    return Kelvo::Display::Open(options);
}

// Everything back to a process's first state, with an empty data folder.
inline void Fresh() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Kelvo::Log::SetEcho(false);
    BootTesting::BootState::Reset();
    Framework::Testing::CleanDataFolder();
    Kelvo::Paths::SetPackagedDataPath(VEMT_PACKAGED_DIR);
    const std::string platform = Framework::Testing::TempDataFolder() + "/platform";
    Platform::SimulatedPlatform::Install({platform + "/settings.json", platform + "/install.json"});
}

// The app's start, as the executable makes it.
inline void Start() {
    BootTesting::BootState::Boot();
    BootTesting::BootState::RequestStart();
}

// Frames until done() holds; the frames it took, or -1 past kMaxFrames.
template <class Done> int RunUntil(Done done) {
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        Kelvo::Engine::RunFrame();
        if (done()) return frame;
    }
    return -1;
}

// From a fresh start to level 1 on the board; false when a step never came.
// It does what the home screen's begin button does (the level starts, the
// home screen closes over the HUD); the benches measure frames, not input.
inline bool ToLevel() {
    Fresh();
    Start();
    if (RunUntil(HomeTakesInput) < 0) return false;
    Proj_vemt::LevelControl::I().Level_Start();
    Framework::GameFrameEntry::GetModule<Framework::UIModule>().Close<Proj_vemt::UI::MainMenu::HomeUI>();
    return RunUntil([] {
        return IsGone(Proj_vemt::UI::MainMenu::HomeUI::UIClassName) &&
               IsOpen(Proj_vemt::UI::MainMenu::MainUI::UIClassName);
    }) >= 0;
}

// Everything the road started, gone before the process ends.
inline void Finish() {
    Platform::SimulatedPlatform::Uninstall();
    BootTesting::BootState::Reset();
}

} // namespace GameRoad
