#pragma once
// ZelSDK::ReportManager — the one analytics front. Old-style events (an id
// with a label, count or duration; only-once events) and new-style events
// (a record's class name and its JSON properties) both go to the platform by
// ZelSDKManager::Dispatch. It also measures play time of the game and of the
// current mode in 30-second steps, reports game and mode starts, owns the
// level report, and keeps the pool of new-style records.
//
// Contents: pool | forwarding | old-style gates | game and mode | levels |
// catalogue | framework hooks.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "framework/core/AnyValue.h"
#include "data/settings/AppSetting.h"
#include "sdk/report/AFReportBaseData.h"
#include "sdk/report/LevelReport.h"
#include "sdk/report/NewReportRecords.h"
#include "sdk/report/Timer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ZelSDK {

enum class UseReportType { OldReport = 0, NewReport = 1, ALL = 2 };

// Record operations of the catalogue: the first set the current mode's name
// into the record before sending, the second send the record as it is.
#define VEMT_REPORT_WITH_MODE(X)                                                                                      \
    X(game_unlock) X(game_loadstart) X(game_loadover) X(game_loadfail) X(game_click) X(game_round_start)              \
    X(game_round_complete) X(item_get) X(item_cost) X(item_use) X(tools_fail) X(tools_use) X(activity_warmup)      \
    X(activity_unlock) X(activity_enter) X(activity_start) X(activity_fail) X(activity_success) X(activity_reward)  \
    X(activity_reset) X(activity_giveup) X(activity_complete) X(develop_levelup) X(element_use) X(element_result)   \
    X(insert_all) X(insert_nonet) X(insert_select) X(insert_show) X(resume_request)
#define VEMT_REPORT_AS_IS(X)                                                                                          \
    X(tools_unlock) X(live_activity_start) X(live_activity_click) X(live_activity_update) X(live_activity_complete)  \
    X(develop_trail) X(develop_unlock) X(develop_use) X(element_show) X(game_ui_reze) X(res_downloadstart)          \
    X(res_downloadover) X(res_downloadfail) X(res_read_fail) X(mail_check) X(mail_delete) X(mail_receive)            \
    X(insert_show_level) X(inters_click) X(tcp_delay) X(login_register) X(login_bind) X(login_request)              \
    X(login_success) X(login_fail) X(login_enterfsm) X(login_leavefsm) X(login_sdk) X(login_startserver)            \
    X(login_server) X(login_startsyndata) X(login_SynDatachangeuser) X(login_focusupdate) X(login_focusupload)      \
    X(login_synData_needUpdateData) X(login_syndata_needuploaddata) X(login_syndata_actionsuccess)                  \
    X(login_syndata_fsmsuccess) X(login_nethttperror) X(login_download_request) X(login_download_success)           \
    X(login_download_fail) X(login_upload_request) X(login_upload_success) X(login_upload_fail)                     \
    X(user_level_update) X(resume_success)

class ReportManager : public Kelvo::Component {
public:
    static ReportManager* Instance() { return instance_.get(); }
    // Puts the manager on the SDK host at start-up; a later start only adds
    // its listeners again.
    static void RegisterWithSdk();
    // Called with the mode's name each time a mode starts (the ads name
    // their placements by game and mode).
    static void SetGameModelStarted(std::function<void(const std::string& model)> started);

    static inline UseReportType useReportType = UseReportType::ALL;
    static inline int mode_Level = 0;
    static constexpr const char* FilterheadJar = "jar";
    static constexpr const char* FilterheadFile = "file";
    float netReportInterval = 10;

    static bool isUseOldReport() { return useReportType != UseReportType::NewReport; }
    static bool isUseNewReport() { return useReportType != UseReportType::OldReport; }

    // ---- pool ----------------------------------------------------------------------------
    // The pooled record of T (or a fresh one with IsNew), its game_name set,
    // cleared when asked. A record taken cleared counts as being filled by
    // its caller until it is sent.
    template <class T> std::shared_ptr<T> GetNewReportJsonData(bool ClearProperties = true, bool IsNew = false) {
        return std::static_pointer_cast<T>(
            AcquireRecord(T::Schema().eventKey, [] { return std::make_shared<T>(); }, ClearProperties, IsNew));
    }
    bool IsRecordBeingFilled(const std::string& eventKey) const;

    // ---- forwarding ---------------------------------------------------------------------------
    void OnEvent(const std::string& event_id, const std::string& label);
    void OnEvent(const std::string& event_id, const std::string& label, int n);
    void OnEventDuration(const std::string& event_id, int ms);
    void OnEventDuration(const std::string& event_id, const std::string& label, int ms);
    void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n);
    void TrackVideoStatic(int type);
    void TrackVideo(int type) { TrackVideoStatic(type); }
    void OnEventHomeApp();
    void OnNewEvent(const std::string& eventId);
    void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    void OnNewEventOnlyOnce(const std::string& eventId);
    void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);

    // ---- old-style gates ----------------------------------------------------------------------
    void ReportEvent(const std::string& key, const std::string& label, int count = 0);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, int n);

    // ---- new-style sending ----------------------------------------------------------------------
    // Sends a record when new-style events are on.
    void SendNewEvent(NewReport::NewReportJsonPropertiesBase& record);
    void SendNewEventOnlyOnce(NewReport::NewReportJsonPropertiesBase& record);
    template <class T> void NewReportCustomize(T& JsonData) { SendNewEvent(JsonData); }
    // An attribution record, sent whatever useReportType says.
    template <class T> void ReportAttEvent(T& JsonData) {
        static_assert(std::is_base_of_v<AFReportBaseData, T>, "attribution records derive from AFReportBaseData");
        SendAttEvent(JsonData);
    }

    // ---- game and mode ------------------------------------------------------------------------------
    void StartDodeZazu();
    // The start-game procedure calls this every 30 s; the step timer reports instead.
    void ReportGamePlayTime(int times) {}
    void StartGameModel(Framework::DodeZazuModel model);
    void StartGameModel(const std::string& model);
    void ReportGameStartTimes();
    void StartLevel(int LevelId);
    void OverLevel(int LevelId, bool IsSuccess);
    void ReportVideo(const std::string& videFlag);

    // ---- levels (records taken from the pool by the caller) -------------------------------------------
    void NewReportGameStart(NewReport::game_start* record, std::optional<int> LevelId = std::nullopt);
    void NewReportGameFail(NewReport::game_fail* record, std::optional<int> LevelId = std::nullopt);
    void NewReportGameComplete(NewReport::game_complete* record, std::optional<int> LevelId = std::nullopt);
    void NewReportGameQuit() { m_levelReport->Quit(); }
    void NewReportGameProgress(NewReport::game_progress* record);
    void NewReportGameFoul(NewReport::game_foul* record);
    void NewReportGameRevive(NewReport::game_revive* record);
    void NewReportGameDraw(NewReport::game_draw* record);
    void NewReportGameSkip(NewReport::game_skip* record);
    void NewReportGamePause(NewReport::game_pause* record);
    void NewReportGameContinue(NewReport::game_continue* record);
    void NewReport_game_foreground(NewReport::game_foreground*) {}
    void NewReport_game_background(NewReport::game_background*) {}
    int lvTimes() const { return m_levelReport->levelSeconds(); }
    LevelReport& levelReport() { return *m_levelReport; }

    // ---- catalogue ------------------------------------------------------------------------------------------
#define VEMT_DECLARE_REPORT(name) void NewReport_##name(NewReport::name* record);
    VEMT_REPORT_WITH_MODE(VEMT_DECLARE_REPORT)
    VEMT_REPORT_AS_IS(VEMT_DECLARE_REPORT)
#undef VEMT_DECLARE_REPORT
    void NewReportSkinUnlock(NewReport::skin_unlock* record);
    void NewReportSkinUse(NewReport::skin_use* record);
    void NewReportVideoUnable(const std::string& video_name);
    void NewReportVideoNoAds(const std::string& video_name);
    void NewReportVideoShow(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoClick(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoSuccess(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoFail(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoPlay(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportOpenUI(const std::string& UIName, const std::string& UImode, const std::string& LastUIName,
                         const std::string& LastUIMode);
    void NewReportCloseUI(const std::string& UIName, int _duration, const std::string& UImode);
    void NewReoirtPayClick_WebGL(const std::string& sku);
    void NewReportPayShow(const std::vector<std::shared_ptr<NewReport::pay_show>>* records);
    void ReportGMToolOpen();
    void ReportGMLogOpen();
    void ReportGetDType();
    void Reportclient_error(int errorId, const std::string& errorMsg);
    void ReportSaveUserData(const std::string& Info);
    void ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                           const std::string& errorMsg, int time);
    void ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId);

    // ---- framework hooks -------------------------------------------------------------------------------------
    void InitReportManager();
    bool listenersAdded() const { return IsalreadyAddListener; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SendAttEvent(AFReportBaseData& record);

    struct PoolEntry {
        std::shared_ptr<NewReport::NewReportJsonPropertiesBase> record;
        bool beingFilled = false;
    };

    std::shared_ptr<NewReport::NewReportJsonPropertiesBase>
    AcquireRecord(const std::string& key, const std::function<std::shared_ptr<NewReport::NewReportJsonPropertiesBase>()>& make,
                  bool clear, bool isNew);
    void MarkSent(const NewReport::NewReportJsonPropertiesBase& record);
    void ReportGameTimes(const std::string& key, int ms, const std::string& label);
    void SendVideoReport(NewReport::NewReportJsonPropertiesBase& record, const std::string& video_name,
                         const std::string* param1, const std::string* param2);
    void SendActivityStart(const char* activityName);
    void RemoveListeners();

    void DodeZazuExitLogic(const Framework::EventArgs* args);
    void GameFocus(const Framework::EventArgs* args);
    void GamePause(const Framework::EventArgs* args);

    static inline Kelvo::ObjectRef<ReportManager> instance_;
    static inline std::function<void(const std::string&)> gameModelStarted;
    std::map<std::string, PoolEntry> dicJsonData;
    double netReportWeekTime = 0;
    std::unique_ptr<LevelReport> m_levelReport;
    std::unique_ptr<Timer> gameTimer;
    std::unique_ptr<Timer> modeTimer;
    bool IsalreadyAddListener = false;
};

} // namespace ZelSDK
