#pragma once
// ProcedureStarGame — the game itself: shows the loading screen, loads the
// game scene "GameScene", sets up the board and its touch input once the
// scene is there, reports play time every 30 s and, on "ReadyExitGame",
// leaves for the exit procedure.
//
// Screens are opened by class name, so a screen that is not built into the
// app is logged and the road goes on.
#include "framework/core/AnyValue.h"
#include "framework/procedure/ProcedureBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Proj_vemt::Procedure {

class ProcedureStarGame : public Framework::ProcedureBase {
public:
    static constexpr const char* TypeName = "Proj_vemt.Procedure.ProcedureStarGame";
    const char* StateTypeName() const override { return TypeName; }
    static constexpr const char* GameSceneName = "GameScene";
    static constexpr const char* LoadUINameSpace = "Proj_vemt.UI.MainMenu";
    static constexpr const char* LoadUIClassName = "LoadUI";
    // Seconds of one play-time report.
    static constexpr int ReportIntervalTimes = 30;

    void OnInit(Framework::ProcedureOwner& fsm) override;
    void OnEnter(Framework::ProcedureOwner& fsm) override;
    void OnLeave(Framework::ProcedureOwner& fsm, bool isShutdown) override;

    // ---- debug console ------------------------------------------------------------
    // The console's AddFunction (name, handler of the typed text). The
    // debugger installs it; without one no command is registered.
    using DebugCommandSink = std::function<void(const std::string& name, std::function<void(const std::string&)>)>;
    static void SetDebugCommandSink(DebugCommandSink sink);
    // "跳关": the configured row that playing level n uses, with `levelCount`
    // rows and the loop level of the settings.
    static int JumpLevelRow(int n, int levelCount, int loopLevel);

private:
    void OnReadyExitGame(const Framework::EventArgs* args);
    void ReportPlayTime(int seconds);
    void ShowMainUI();
    void OnGameSceneLoaded();
    static void AddDebugCommands();

    Framework::ProcedureOwner* fsm_ = nullptr;
    int reportTimerId_ = 0;
    std::function<void(int)> reportHandler_;
    // Load answers that arrive after the procedure is left are dropped.
    std::shared_ptr<bool> entered_;
};

} // namespace Proj_vemt::Procedure
