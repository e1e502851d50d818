#pragma once
// ZelSDK::LevelReport — follows the life of one level (start, pause,
// continue, fail, revive, complete, draw, skip, quit), measures its playing
// time with its own step timer and sends each step as a new-style event
// through the report manager. Reports that do not fit the level's state are
// refused and sent as a "login_nethttperror" event carrying the message.
//
// Two pause sources are tracked apart: the game's own level pause and the
// framework's pause. The level is paused while either holds; a "game_pause"
// goes out when it becomes paused and a "game_continue" when both let go, so
// interleaving the two neither refuses the game's reports nor runs the clock.
#include "sdk/report/NewReportRecords.h"
#include "sdk/report/Timer.h"

#include <string>

namespace ZelSDK {

class ReportManager;

enum class LvReportState { LvNoStart = 0, LvCanRevive = 1, LvQuit = 2, TempNone = 100, LvRunning = 101, LvPause = 102 };

std::string ToString(LvReportState state);

class LevelReport {
public:
    explicit LevelReport(ReportManager& manager);

    // ---- the game's reports ----------------------------------------------------------
    void Start(NewReport::game_start& record);
    void Quit();
    // The game paused or resumed the level itself.
    void GamePauseReport(NewReport::game_pause& record);
    void GameContinueReport(NewReport::game_continue& record);
    void Fail(NewReport::game_fail& record);
    void Revive(NewReport::game_revive& record);
    void Complete(NewReport::game_complete& record);
    void GameDraw(NewReport::game_draw& record);
    void Progress(NewReport::game_progress& record);
    void Foul(NewReport::game_foul& record);
    void Skip(NewReport::game_skip& record);
    void Stop();

    // ---- the framework -------------------------------------------------------------------
    void GamePause(bool IsPause);
    void GameFocus(bool IsFocus);
    void Update(float unscaledDeltaTime);

    LvReportState state() const { return m_LvReportState; }
    int levelSeconds() const { return m_LvTimer.TotalTime(); }
    bool activePause() const { return m_ActivePause; }
    bool frameworkPause() const { return m_FrameworkPause; }

private:
    enum class Deferred { None, Pause, Continue };

    void Pause(NewReport::NewReportJsonPropertiesBase& record);
    void Continue(NewReport::NewReportJsonPropertiesBase& record);
    void PauseFromFramework();
    void ContinueFromFramework();
    // A framework pause or continue still held back for the next frame is
    // cancelled by the opposite one: true when `held` was waiting.
    bool CancelDeferred(Deferred held);
    void SendPooledPause();
    void SendPooledContinue();
    void LVGameForeground();
    void LVGameBackground();
    bool CheckLvRunning();
    void ReportError(const std::string& ErrorMsg);
    void ReportGameLvTimes(int time, int TotleTimes);
    void SendLevelRecord(NewReport::NewReportJsonPropertiesBase& record, bool withDuration);

    ReportManager& manager_;
    LvReportState m_LvReportState = LvReportState::LvNoStart;
    int m_LvId = 0;
    Timer m_LvTimer;
    bool m_ActivePause = false;
    bool m_FrameworkPause = false;
    Deferred deferred_ = Deferred::None;
};

} // namespace ZelSDK
