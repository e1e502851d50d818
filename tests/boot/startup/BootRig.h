#pragma once
// The app's own start-up on the packaged content, in this process: the
// simulated platform, APPInfo, the boot scene "FrameworkLoad" and a fixed
// 1/60 s frame, with every log line kept. Each test starts from a clean
// data folder and fresh framework state, as a new process would.
#include "tests/boot/startup/BootState.h"

#include "boot/DodeZazuMain.h"
#include "boot/FrameworkLoad.h"
#include "boot/FrameworkServices.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "platform/sim/SimulatedPlatform.h"
#include "tests/data/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace BootTesting {

// A data manager of the game that counts its saves.
class ProbeManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "BootProbeManager"; }
    void OnInit() override {}
    void OnSave() override { ++saves; }
    void OnRelease() override {}
    static inline int saves = 0;
};

class BootRig : public ::testing::Test {
protected:
    static constexpr const char* StarGameEntered = "Enter 'Proj_vemt.Procedure.ProcedureStarGame' procedure.";

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        BootState::Reset();
        Framework::Testing::CleanDataFolder();
        Kelvo::Paths::SetPackagedDataPath(VEMT_PACKAGED_DIR);
        const std::string platformFolder = Framework::Testing::TempDataFolder() + "/platform";
        std::filesystem::create_directories(platformFolder);
        Platform::SimulatedPlatform::Install({platformFolder + "/settings.json", platformFolder + "/install.json"});
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == Kelvo::LogLevel::Error) errors.emplace_back(line);
        });
        ProbeManager::saves = 0;
        Framework::DataManagerPool::Instance().DeclareManager<ProbeManager>(
            Framework::ModelRegister{Framework::FrameworkServices::GameName, false});
    }

    void TearDown() override {
        Kelvo::Engine::Reset();
        Kelvo::Log::RemoveListener(listener_);
        Kelvo::Log::SetEcho(true);
        Platform::SimulatedPlatform::Uninstall();
        Framework::DataManagerPool::Instance().DeclareManager<ProbeManager>(std::nullopt);
        BootState::Reset();
    }

    // ---- the road ---------------------------------------------------------------------
    // APPInfo and the boot scene, as the executable starts them.
    void Boot() { BootState::Boot(); }
    void RequestStart() { BootState::RequestStart(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }
    // Frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Kelvo::Engine::RunFrame();
        }
        return condition();
    }
    bool RunUntilLogged(const std::string& text, int maxFrames = 600) {
        return RunUntil([&] { return Count(text) > 0; }, maxFrames);
    }
    // Boot, platform request, frames until the start-game procedure is entered.
    void StartGame() {
        Boot();
        RequestStart();
        ASSERT_TRUE(RunUntilLogged(StarGameEntered)) << Dump();
    }

    // ---- the log ------------------------------------------------------------------------
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    // Index of the first line holding the text, -1 when none does.
    int IndexOf(const std::string& text, int from = 0) const {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
        return -1;
    }
    std::string Dump() const {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    // Error lines of the road.
    const std::vector<std::string>& RoadErrors() const { return errors; }

    std::string ActiveScene() const { return Kelvo::SceneManager::GetActiveScene()->name(); }
    static std::string UserDataFile() { return Framework::UserDataPrefs::FilePath(); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    int listener_ = 0;
};

} // namespace BootTesting
