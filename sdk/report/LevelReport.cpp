/*
 * Tracks one level through running, paused, failed and quit, and sends each report with the time
 * played. The game's calls arrive as filled records; the framework's pauses and focus changes make
 * the class fetch records from the manager and fill them itself. Two flags, m_ActivePause for the
 * game and m_FrameworkPause for the framework, keep the level paused until both have let go. A
 * framework pause or continue that arrives while the game is filling the same record is deferred
 * to the next Update, so Update must run every frame.
 */
#include "sdk/report/LevelReport.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "sdk/report/ReportManager.h"

namespace ZelSDK {

using Framework::CLog;
using namespace NewReport;

std::string ToString(LvReportState state) {
    switch (state) {
    case LvReportState::LvNoStart: return "LvNoStart";
    case LvReportState::LvCanRevive: return "LvCanRevive";
    case LvReportState::LvQuit: return "LvQuit";
    case LvReportState::TempNone: return "TempNone";
    case LvReportState::LvRunning: return "LvRunning";
    case LvReportState::LvPause: return "LvPause";
    }
    // A value without a name is logged as its number.
    return std::to_string(static_cast<int>(state));
}

namespace {

// Relies on the numeric values of the enum: GamePause and GameFocus ignore states below 100, so
// renumbering a state changes whether they react to it.
bool LevelUnderWay(LvReportState state) { return static_cast<int>(state) >= 100; }

} // namespace

LevelReport::LevelReport(ReportManager& manager)
    : manager_(manager), m_LvTimer([this](int time, int total) { ReportGameLvTimes(time, total); }) {}

// ---- sending ---------------------------------------------------------------------------------

void LevelReport::SendLevelRecord(NewReportJsonPropertiesBase& record, bool withDuration) {
    record.SetText("mode_name", Framework::AppSetting::dodeZazuModelName);
    if (withDuration) record.SetInt("_duration", m_LvTimer.TotalTime());
    manager_.SendNewEvent(record);
}

void LevelReport::ReportGameLvTimes(int time, int) {
    auto record = manager_.GetNewReportJsonData<level_gaming>(false);
    record->SetInt("mode_level", m_LvId);
    // Carries the time handed over by the timer's callback, whereas SendLevelRecord uses
    // TotalTime.
    record->SetInt("_duration", time);
    record->SetText("mode_name", Framework::AppSetting::dodeZazuModelName);
    manager_.SendNewEvent(*record);
}

// A report made in the wrong order is not sent; this error record takes its place, with the
// explanation in login_uid.
void LevelReport::ReportError(const std::string& ErrorMsg) {
    auto record = manager_.GetNewReportJsonData<login_nethttperror>();
    record->SetText("login_uid", ErrorMsg);
    manager_.NewReport_login_nethttperror(record.get());
}

bool LevelReport::CheckLvRunning() {
    if (m_LvReportState == LvReportState::LvRunning) return true;
    ReportError("上报不合规：关卡未开始" + ToString(m_LvReportState));
    return false;
}

// ---- the game's reports ------------------------------------------------------------------------

void LevelReport::Start(game_start& record) {
    CLog::ReportLog("上报关卡开始");
    // A new level must not inherit pauses or an unsent record from the one before.
    m_ActivePause = false;
    m_FrameworkPause = false;
    deferred_ = Deferred::None;
    if (m_LvReportState == LvReportState::LvRunning) m_LvTimer.Pause();
    m_LvTimer.Start();
    // Kept for the records this class fills itself, such as quit and background; 0 if the game
    // gave no level.
    m_LvId = record.GetInt("mode_level").value_or(0);
    SendLevelRecord(record, false);
    m_LvReportState = LvReportState::LvRunning;
}

void LevelReport::Progress(game_progress& record) {
    CLog::ReportLog("上报关卡进度");
    if (CheckLvRunning()) SendLevelRecord(record, true);
}

void LevelReport::Foul(game_foul& record) {
    CLog::ReportLog("上报关卡Foul");
    if (CheckLvRunning()) SendLevelRecord(record, true);
}

void LevelReport::Fail(game_fail& record) {
    CLog::ReportLog("上报关卡失败");
    if (!CheckLvRunning()) return;
    // The clock stops before sending, so the reported duration is also the time at which a revive
    // picks up.
    m_LvTimer.Pause();
    SendLevelRecord(record, true);
    m_LvReportState = LvReportState::LvCanRevive;
}

void LevelReport::Revive(game_revive& record) {
    CLog::ReportLog("上报关卡复活");
    // Only a failed level can be revived; in any other state the level and its clock stay as they
    // are.
    if (m_LvReportState != LvReportState::LvCanRevive) {
        ReportError("上报不合规：复活必须在失败上报后面");
        return;
    }
    m_ActivePause = false;
    m_LvTimer.Continue();
    SendLevelRecord(record, true);
    m_LvReportState = LvReportState::LvRunning;
}

void LevelReport::Complete(game_complete& record) {
    CLog::ReportLog("上报关卡完成");
    if (!CheckLvRunning()) return;
    m_LvTimer.Pause();
    SendLevelRecord(record, true);
    // Back to not started: further progress or a second completion is refused until the next
    // Start.
    m_LvReportState = LvReportState::LvNoStart;
}

void LevelReport::GameDraw(game_draw& record) {
    CLog::ReportLog("上报关卡平局");
    if (!CheckLvRunning()) return;
    m_LvTimer.Pause();
    SendLevelRecord(record, true);
    m_LvReportState = LvReportState::LvNoStart;
}

// Skipping needs no running level. Outside one the record goes out with duration 0 and the state
// is left alone.
void LevelReport::Skip(game_skip& record) {
    if (m_LvReportState == LvReportState::LvRunning) {
        m_LvTimer.Pause();
        m_ActivePause = false;
        SendLevelRecord(record, true);
        m_LvReportState = LvReportState::LvNoStart;
        return;
    }
    record.SetInt("_duration", 0);
    manager_.SendNewEvent(record);
}

void LevelReport::Pause(NewReportJsonPropertiesBase& record) {
    CLog::ReportLog("上报关卡暂停");
    if (!CheckLvRunning()) {
        // GamePauseReport raises this flag before calling. A refused pause must lower it again, or
        // GamePause would go on ignoring the framework's pauses.
        m_ActivePause = false;
        return;
    }
    m_LvTimer.Pause();
    SendLevelRecord(record, true);
    m_LvReportState = LvReportState::LvPause;
}

void LevelReport::Continue(NewReportJsonPropertiesBase& record) {
    CLog::ReportLog("上报关卡继续");
    // A quit level may also continue, since Quit only halts the clock.
    if (m_LvReportState != LvReportState::LvPause && m_LvReportState != LvReportState::LvQuit) {
        ReportError("上报不合规：继续上报 状态不对[" + ToString(m_LvReportState) + "]");
        return;
    }
    m_LvTimer.Continue();
    SendLevelRecord(record, true);
    m_LvReportState = LvReportState::LvRunning;
}

void LevelReport::GamePauseReport(game_pause& record) {
    if (m_LvReportState == LvReportState::LvPause && m_FrameworkPause) {
        // Already paused by the framework: the game's own pause joins it.
        m_ActivePause = true;
        // The pause has not been reported yet, so the game's own record replaces the deferred one
        // and a single pause goes out. Otherwise it was already reported, and only the flag is
        // needed to keep the level paused once the framework resumes.
        if (deferred_ == Deferred::Pause) {
            deferred_ = Deferred::None;
            SendLevelRecord(record, true);
        } else {
            CLog::ReportLog("关卡已由框架暂停，记录游戏主动暂停");
        }
        return;
    }
    m_ActivePause = true;
    Pause(record);
}

void LevelReport::GameContinueReport(game_continue& record) {
    // Cleared even if the framework still holds the level, because GamePause(false) resumes only
    // when this flag is down. Example: the game pauses, the framework pauses, the game continues
    // (nothing is sent), the framework resumes, and then the continue is reported.
    m_ActivePause = false;
    if (m_FrameworkPause && (m_LvReportState == LvReportState::LvPause || m_LvReportState == LvReportState::LvQuit)) {
        // The framework still holds the game: the level goes on when it lets go.
        CLog::ReportLog("框架仍在暂停，关卡继续延后");
        return;
    }
    Continue(record);
}

void LevelReport::Quit() {
    // Leaving a level that has failed, ended or already been quit sends nothing and is not an
    // error.
    if (m_LvReportState != LvReportState::LvRunning && m_LvReportState != LvReportState::LvPause) return;
    CLog::ReportLog("上报关卡离开");
    // A quit is reported as a quit; the clock stands until a Continue.
    m_LvTimer.Pause();
    auto record = manager_.GetNewReportJsonData<game_quit>(false);
    record->SetInt("mode_level", m_LvId);
    SendLevelRecord(*record, true);
    m_LvReportState = LvReportState::LvQuit;
}

// Ends the level without a report; a deferred record is discarded.
void LevelReport::Stop() {
    m_LvTimer.Stop();
    m_ActivePause = false;
    m_FrameworkPause = false;
    deferred_ = Deferred::None;
    m_LvReportState = LvReportState::LvNoStart;
}

// ---- the framework ----------------------------------------------------------------------------------

void LevelReport::SendPooledPause() {
    auto record = manager_.GetNewReportJsonData<game_pause>(false);
    // The game did not fill this record, so the level has to be set here.
    record->SetInt("mode_level", m_LvId);
    Pause(*record);
}

void LevelReport::SendPooledContinue() {
    auto record = manager_.GetNewReportJsonData<game_continue>(false);
    record->SetInt("mode_level", m_LvId);
    Continue(*record);
}

void LevelReport::PauseFromFramework() {
    // An unsent continue means the reports still show the level as paused, so withdrawing it is
    // enough.
    if (CancelDeferred(Deferred::Continue)) return;
    if (!manager_.IsRecordBeingFilled("game_pause")) {
        SendPooledPause();
        return;
    }
    // The game is filling the pooled record right now (it pauses the
    // framework after filling it): the level stops at once, and the record
    // goes out next frame, complete, unless the game sends its own first.
    CLog::ReportLog("上报关卡暂停");
    m_LvTimer.Pause();
    m_LvReportState = LvReportState::LvPause;
    deferred_ = Deferred::Pause;
}

void LevelReport::ContinueFromFramework() {
    // Likewise, an unsent pause is withdrawn and neither record goes out.
    if (CancelDeferred(Deferred::Pause)) return;
    if (!manager_.IsRecordBeingFilled("game_continue")) {
        SendPooledContinue();
        return;
    }
    CLog::ReportLog("上报关卡继续");
    // Clock and state change at once; only the record waits for Update.
    m_LvTimer.Continue();
    m_LvReportState = LvReportState::LvRunning;
    deferred_ = Deferred::Continue;
}

// True means the pending record was withdrawn and the caller must send nothing. The clock and
// state changes made when it was deferred are undone here.
bool LevelReport::CancelDeferred(Deferred held) {
    if (deferred_ != held) return false;
    // Not sent yet: the two cancel out, and the level is as it was before.
    deferred_ = Deferred::None;
    if (held == Deferred::Pause) {
        m_LvTimer.Continue();
        m_LvReportState = LvReportState::LvRunning;
    } else {
        m_LvTimer.Pause();
        m_LvReportState = LvReportState::LvPause;
    }
    return true;
}

void LevelReport::GamePause(bool IsPause) {
    if (!LevelUnderWay(m_LvReportState)) return;
    if (IsPause) {
        if (m_FrameworkPause) {
            ReportError("上报不合规：关卡未开始" + ToString(m_LvReportState));
            return;
        }
        // Set before the check for the game's own pause, so that GameContinueReport knows the
        // framework is holding the level too.
        m_FrameworkPause = true;
        if (m_ActivePause) {
            CLog::ReportLog("游戏主动暂停了关卡，暂时屏蔽通用暂停功能");
            return;
        }
        // Any other state has no running clock to stop; the flag alone remembers the pause.
        if (m_LvReportState == LvReportState::LvRunning) PauseFromFramework();
        return;
    }
    if (!m_FrameworkPause) {
        ReportError("上报不合规：继续上报 状态不对[" + ToString(m_LvReportState) + "]");
        return;
    }
    m_FrameworkPause = false;
    // The game paused the level itself, so it stays paused until GameContinueReport.
    if (m_ActivePause) {
        CLog::ReportLog("游戏主动暂停了关卡，暂时屏蔽通用暂停功能");
        return;
    }
    if (m_LvReportState == LvReportState::LvPause) ContinueFromFramework();
}

// Focus changes are only reported; neither the clock nor the state changes, as stopping the level
// is left to GamePause.
void LevelReport::GameFocus(bool IsFocus) {
    if (!LevelUnderWay(m_LvReportState)) return;
    if (IsFocus) LVGameForeground();
    else LVGameBackground();
}

void LevelReport::LVGameForeground() {
    CLog::ReportLog("m_LvReportState=" + ToString(m_LvReportState));
    if (m_LvReportState == LvReportState::LvNoStart) return;
    CLog::ReportLog("上报关卡前台");
    auto record = manager_.GetNewReportJsonData<game_foreground>(false);
    record->SetInt("mode_level", m_LvId);
    SendLevelRecord(*record, true);
}

void LevelReport::LVGameBackground() {
    if (m_LvReportState == LvReportState::LvNoStart) return;
    CLog::ReportLog("上报关卡后台");
    auto record = manager_.GetNewReportJsonData<game_background>(false);
    record->SetInt("mode_level", m_LvId);
    SendLevelRecord(*record, true);
}

void LevelReport::Update(float unscaledDeltaTime) {
    if (deferred_ != Deferred::None) {
        const Deferred pending = deferred_;
        // Cleared before sending, so the record goes out once.
        deferred_ = Deferred::None;
        if (pending == Deferred::Pause) {
            auto record = manager_.GetNewReportJsonData<game_pause>(false);
            record->SetInt("mode_level", m_LvId);
            // Sent directly, not through Pause: the state is already LvPause, and Pause would
            // refuse it as not running. The continue below skips Continue for the same reason.
            SendLevelRecord(*record, true);
        } else {
            auto record = manager_.GetNewReportJsonData<game_continue>(false);
            record->SetInt("mode_level", m_LvId);
            SendLevelRecord(*record, true);
        }
    }
    // Runs after the deferred record, whose duration therefore leaves out this frame. Time counts
    // only while the level is running.
    if (m_LvReportState == LvReportState::LvRunning) m_LvTimer.Update(unscaledDeltaTime);
}

} // namespace ZelSDK
