// ReportManager — sections:
//   lifetime            Awake, start-up, listeners, the per-frame update
//   framework hooks     exit, focus and pause
//   pool                records being filled and sent
//   forwarding          events, durations and once-only events to the SDK
//   old-style gates     the old events behind their switches
//   new-style sending   the new events, and once-only ones
//   game and mode       game start, modes, level start and end, videos
//   levels              the new level events (start, fail, complete, ...)
//   catalogue           skins, videos, screens, purchases and the remaining events
#include "sdk/report/ReportManager.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/settings/SdkFacts.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/core/Time.h"
#include "sdk/bridge/CashDataUtility.h"
#include "sdk/bridge/ReportHooks.h"
#include "sdk/bridge/VideFlag.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "sdk/report/ReportAndroid.h"
#include "sdk/report/ReportDefine.h"

#include <algorithm>

namespace ZelSDK {

using Framework::AppSetting;
using Framework::CLog;
using namespace NewReport;

namespace {

const std::string& GameName() { return AppSetting::DodeZazuName(); }
// Hands back a reference to the live setting, not a snapshot. Timer callbacks that call this on
// each tick therefore follow a mode switch without being rebuilt.
const std::string& CurrentMode() { return AppSetting::dodeZazuModelName; }
bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: sizes are unsigned, so subtracting a longer tail would wrap
    // round to a huge offset.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Accepts a mode either by name or by its position in the table, so "LevelModel" and "1" both give
// DodeZazuModel::LevelModel. Any other text, such as "HardLevelModel" or "01", gives nullopt,
// which StartGameModel treats as a custom mode.
std::optional<Framework::DodeZazuModel> ParseModel(const std::string& text) {
    using Framework::DodeZazuModel;
    static const std::pair<const char*, DodeZazuModel> names[] = {
        {"None", DodeZazuModel::None}, {"LevelModel", DodeZazuModel::LevelModel},
        {"InterminableModel", DodeZazuModel::InterminableModel}, {"PVPModel", DodeZazuModel::PVPModel},
        {"Customize", DodeZazuModel::Customize},
    };
    // The bound is the table's length and the index doubles as the accepted number. A new mode
    // needs both the bound and the row order kept in step.
    for (int i = 0; i < 5; ++i) {
        if (text == names[i].first || text == std::to_string(i)) return names[i].second;
    }
    return std::nullopt;
}

// Gives the text for an enum value by using it as an index, so the names must stay in the enum's
// numeric order. A value outside 0 to 4 falls back to "Customize" instead of reading past the
// array.
const char* ModelName(Framework::DodeZazuModel model) {
    static const char* const names[] = {"None", "LevelModel", "InterminableModel", "PVPModel", "Customize"};
    const int value = static_cast<int>(model);
    return value >= 0 && value < 5 ? names[value] : "Customize";
}

} // namespace

// ---- lifetime -------------------------------------------------------------------------------

void ReportManager::RegisterWithSdk() {
    // Hands the SDK manager two callbacks: one adds this component to a host object, the other
    // registers the listeners of an instance that already exists. The second does nothing while
    // there is no instance, and is harmless after Awake because InitReportManager checks its own
    // flag.
    ZelSDKManager::SetExternalManager(
        ZelSDKManager::ExternalManager::ReportManager,
        [](Kelvo::SceneObject& host) { ZelSDKManager::AddSdkTarnComponent<ReportManager>(host, "ReportManager"); },
        [] {
            if (ReportManager* report = Instance()) report->InitReportManager();
        });
}

// Stores a single callback, so a later call replaces the earlier one and an empty function
// switches it off. StartGameModel runs it after the new mode is in place.
void ReportManager::SetGameModelStarted(std::function<void(const std::string& model)> started) {
    gameModelStarted = std::move(started);
}

void ReportManager::Awake() {
    instance_ = this;
    // Created before the hooks and listeners are set up, because Update and the focus, pause and
    // exit handlers use m_levelReport without a null check.
    m_levelReport = std::make_unique<LevelReport>(*this);
    // This callback and the hooks below look the instance up on each call and capture nothing, so
    // they do not hold a pointer to a component that has gone.
    Framework::SdkFacts::Current().loginUserChanged = [](const std::string& previous, const std::string& next) {
        if (ReportManager* report = ReportManager::Instance()) report->ReportLoginUserIDChange(previous, next);
    };
    ReportHooks& bridge = ReportHooks::Current();
    bridge.eventOnlyOnce = [](const std::string& event_id, const std::string& label) {
        if (ReportManager* report = ReportManager::Instance()) report->OnEventOnlyOnce(event_id, label);
    };
    bridge.gmLogOpen = [] {
        if (ReportManager* report = ReportManager::Instance()) report->ReportGMLogOpen();
    };
    bridge.getDType = [] {
        if (ReportManager* report = ReportManager::Instance()) report->ReportGetDType();
    };
    // Comes last, so an event can reach the handlers only once the instance, the level report and
    // the hooks are ready.
    InitReportManager();
}

void ReportManager::OnDestroy() {
    RemoveListeners();
    // Shared state is cleared only by the instance that currently owns it. If another component
    // has since run Awake, instance_ points to that one, and its callbacks must survive this
    // destruction.
    if (instance_.get() == this) {
        instance_.reset();
        Framework::SdkFacts::Current().loginUserChanged = nullptr;
        ReportHooks::Current() = ReportHooks{};
    }
}

void ReportManager::InitReportManager() {
    // Makes repeated calls harmless: Awake and the SDK start callback can both get here, and a
    // second pass would register each handler again. DodeZazuExitLogic lowers the flag so that a
    // later start can register anew.
    if (IsalreadyAddListener) return;
    IsalreadyAddListener = true;
    using Framework::MsgDispatcher;
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::DodeZazuExitLogic, {this, &ReportManager::DodeZazuExitLogic});
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::GameFocus, {this, &ReportManager::GameFocus});
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::NewGamePause, {this, &ReportManager::GamePause});
}

void ReportManager::RemoveListeners() {
    using Framework::MsgDispatcher;
    // Each object and method pair has to match the one given in InitReportManager, so a listener
    // added there needs its counterpart here.
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::DodeZazuExitLogic, {this, &ReportManager::DodeZazuExitLogic});
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::GameFocus, {this, &ReportManager::GameFocus});
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::NewGamePause, {this, &ReportManager::GamePause});
}

void ReportManager::Update() {
    // One unscaled delta feeds all three clocks, so they advance by the same amount in a frame and
    // do not depend on the game's time scale.
    const float delta = Kelvo::Time::unscaledDeltaTime();
    // The game timer exists only after StartDodeZazu and the mode timer only after the first
    // StartGameModel, hence the null checks here and in the exit and pause handlers.
    if (gameTimer) gameTimer->Update(delta);
    if (modeTimer) modeTimer->Update(delta);
    m_levelReport->Update(delta);
}

// ---- framework hooks --------------------------------------------------------------------------

void ReportManager::DodeZazuExitLogic(const Framework::EventArgs*) {
    // The timers are stopped but not destroyed. StartGameModel reuses the mode timer later, while
    // StartDodeZazu replaces the game timer with a new one.
    if (gameTimer) gameTimer->Stop();
    if (modeTimer) modeTimer->Stop();
    m_levelReport->Stop();
    // The framework drops every listener when the game exits; the next SDK
    // start registers them again.
    IsalreadyAddListener = false;
}

void ReportManager::GameFocus(const Framework::EventArgs* args) {
    if (!args || args->empty()) return;
    // TryGet yields a pointer, which is null when the first argument is not a bool. Such an event
    // is ignored and not taken as a loss of focus.
    if (const bool* focus = (*args)[0].TryGet<bool>()) m_levelReport->GameFocus(*focus);
}

void ReportManager::GamePause(const Framework::EventArgs* args) {
    if (!args || args->empty()) return;
    const bool* paused = (*args)[0].TryGet<bool>();
    if (!paused) return;
    // Both timers get the same treatment, and a missing one is skipped. The level report keeps its
    // own clock, so it is told separately after the loop.
    for (Timer* timer : {gameTimer.get(), modeTimer.get()}) {
        if (!timer) continue;
        if (*paused) timer->Pause();
        else timer->Continue();
    }
    m_levelReport->GamePause(*paused);
}

// ---- pool ------------------------------------------------------------------------------------

std::shared_ptr<NewReportJsonPropertiesBase>
ReportManager::AcquireRecord(const std::string& key, const std::function<std::shared_ptr<NewReportJsonPropertiesBase>()>& make,
                             bool clear, bool isNew) {
    // Finds or makes the record for an event key. The first request creates a pooled record, even
    // with isNew set. Later requests get that same object back, unless isNew asks for a separate
    // one, which is returned without entering the pool. The pool shares ownership, so a pooled
    // record outlives the caller's pointer.
    auto found = dicJsonData.find(key);
    std::shared_ptr<NewReportJsonPropertiesBase> record;
    if (found == dicJsonData.end()) {
        record = make();
        found = dicJsonData.emplace(key, PoolEntry{record, false}).first;
    } else if (isNew) {
        // The pooled record may still be in the middle of being filled, so a separate object is
        // made and the pooled one stays untouched.
        record = make();
    } else {
        record = found->second.record;
    }
    // Set on each request, because a pooled record may have been made under another game name.
    record->set_game_name(GameName());
    // Without clear, a pooled record keeps the properties of its last use and its beingFilled mark
    // is left alone.
    if (clear) {
        record->ClearProperties();
        // Only the pooled object carries the mark. When isNew made a separate record for a known
        // key, the addresses differ and the pool entry stays as it was.
        if (record == found->second.record) found->second.beingFilled = true;
    }
    return record;
}

bool ReportManager::IsRecordBeingFilled(const std::string& eventKey) const {
    // An unknown key counts as not being filled, and asking does not add an entry to the pool.
    auto found = dicJsonData.find(eventKey);
    return found != dicJsonData.end() && found->second.beingFilled;
}

void ReportManager::MarkSent(const NewReportJsonPropertiesBase& record) {
    auto found = dicJsonData.find(record.GetEventKey());
    // Compares addresses, not just keys: sending a separate record made with isNew must not end
    // the filling of the pooled record that shares its key.
    if (found != dicJsonData.end() && found->second.record.get() == &record) found->second.beingFilled = false;
}

// ---- forwarding -----------------------------------------------------------------------------------

void ReportManager::OnEvent(const std::string& event_id, const std::string& label) {
    // Dispatch receives two ways to do the same job: a call on an ISDK object and the direct
    // Android call. Both lambdas capture the parameters by reference, so they are valid only
    // during this call and must not be stored. The forwarding methods below follow the same
    // pattern and test no report switch; that is left to their callers.
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnEvent(event_id, label); },
                                  [&] { ReportAndroid::OnEvent(event_id, label); });
}

void ReportManager::OnEvent(const std::string& event_id, const std::string& label, int n) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnEvent(event_id, label, n); },
                                  [&] { ReportAndroid::OnEvent(event_id, label, n); });
}

void ReportManager::OnEventDuration(const std::string& event_id, int ms) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnEventDuration(event_id, ms); },
                                  [&] { ReportAndroid::OnEventDuration(event_id, ms); });
}

void ReportManager::OnEventDuration(const std::string& event_id, const std::string& label, int ms) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnEventDuration(event_id, label, ms); },
                                  [&] { ReportAndroid::OnEventDuration(event_id, label, ms); });
}

void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnEventOnlyOnce(event_id, label); },
                                  [&] { ReportAndroid::OnEventOnlyOnce(event_id, label); });
}

void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnEventOnlyOnce(event_id, label, n); },
                                  [&] { ReportAndroid::OnEventOnlyOnce(event_id, label, n); });
}

void ReportManager::TrackVideoStatic(int type) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.TrackVideoStatic(type); },
                                  [&] { ReportAndroid::TrackVideoStatic(type); });
}

void ReportManager::OnEventHomeApp() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.OnEventHomeApp(); }, [] { ReportAndroid::OnEventHomeApp(); });
}

void ReportManager::OnNewEvent(const std::string& eventId) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnNewEvent(eventId); }, [&] { ReportAndroid::OnNewEvent(eventId); });
}

void ReportManager::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnNewEvent(eventId, jsonProperties); },
                                  [&] { ReportAndroid::OnNewEvent(eventId, jsonProperties); });
}

void ReportManager::OnNewEventOnlyOnce(const std::string& eventId) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnNewEventOnlyOnce(eventId); },
                                  [&] { ReportAndroid::OnNewEventOnlyOnce(eventId); });
}

void ReportManager::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.OnNewEventOnlyOnce(eventId, jsonProperties); },
                                  [&] { ReportAndroid::OnNewEventOnlyOnce(eventId, jsonProperties); });
}

// ---- old-style gates -----------------------------------------------------------------------------

void ReportManager::ReportEvent(const std::string& key, const std::string& label, int count) {
    if (!isUseOldReport()) return;
    // Zero stands for "no count" and picks the overload without a number, so a count of 0 can't be
    // sent as a value. Negative counts are passed on.
    if (count != 0) OnEvent(key, label, count);
    else OnEvent(key, label);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label) {
    // Leaves both the switch and the log to the three-argument overload, so they are handled once.
    OnEvenToOnlyOnce(event_id, label, 1);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, int n) {
    if (!isUseOldReport()) return;
    CLog::ReportLog("上报：OnEvenToOnlyOnce:key[<b>" + event_id + "</b>]--label[" + label + "]--count[" +
                    std::to_string(n) + "]");
    // Always passes a count, unlike ReportEvent, so n = 0 is sent as 0.
    OnEventOnlyOnce(event_id, label, n);
}

void ReportManager::ReportGameTimes(const std::string& key, int ms, const std::string& label) {
    if (!isUseOldReport()) return;
    // An empty label picks the overload without one, so the SDK gets no label argument in place of
    // an empty string.
    if (label.empty()) OnEventDuration(key, ms);
    else OnEventDuration(key, label, ms);
}

// ---- new-style sending -----------------------------------------------------------------------------

void ReportManager::SendNewEvent(NewReportJsonPropertiesBase& record) {
    // Clears the filling mark before the switch is tested. With new reports off the record is not
    // sent, yet the pool must not go on treating it as half filled.
    MarkSent(record);
    if (!isUseNewReport()) return;
    const std::string& eventId = record.GetEventKey();
    // Serialised once, so the log line and the event sent carry exactly the same text.
    const std::string json = record.ToJson();
    CLog::ReportLog("上报：OnNewEvent:key[<b>" + eventId + "</b>]--JsonProperties[" + json + "]");
    OnNewEvent(eventId, json);
}

void ReportManager::SendNewEventOnlyOnce(NewReportJsonPropertiesBase& record) {
    // Same order as SendNewEvent: the mark is released first, whether or not the switch lets the
    // event out.
    MarkSent(record);
    if (!isUseNewReport()) return;
    const std::string& eventId = record.GetEventKey();
    const std::string json = record.ToJson();
    CLog::ReportLog("上报：OnNewEventOnlyOnce:key[<b>" + eventId + "</b>]--JsonProperties[" + json + "]");
    OnNewEventOnlyOnce(eventId, json);
}

// Sends an attribution record through the ordinary new-event route without asking isUseNewReport,
// so turning new reports off does not hold these back.
void ReportManager::SendAttEvent(AFReportBaseData& record) {
    const std::string eventId = record.GetEventKey();
    if (!record.att) {
        // A record passed without att is corrected and still sent, with a warning in the log. This
        // has to happen before ToJson, so that the text is built from the corrected record.
        record.att = true;
        CLog::Warning("AF归因上报[" + eventId + "],att属性设置错误");
    }
    const std::string json = record.ToJson();
    CLog::ReportLog("AF归因上报：key[" + eventId + "]--JsonProperties[" + json + "]");
    OnNewEvent(eventId, json);
}

// ---- game and mode ------------------------------------------------------------------------------------

void ReportManager::StartDodeZazu() {
    // Must run before the cache is read below, since the previous game's name and the list of
    // played games come from it.
    CashDataUtility::LoadCashData();
    OnEvenToOnlyOnce(ReportDefine::playpeople, GameName());
    if (isUseNewReport()) {
        auto first = GetNewReportJsonData<start_first>();
        auto begin = GetNewReportJsonData<start>();
        GlobalCashData& cache = CashDataUtility::SDKGlobalCashData();
        // The old name has to be copied into the record before the next line overwrites it. With
        // "A" cached and "B" starting, the event says "A" and the cache then holds "B".
        begin->SetText("game_name_last", cache.lastGameName);
        cache.lastGameName = begin->game_name();
        auto& played = cache.GameIsplayed;
        // A game enters the list only once, so the size taken below counts different games, not
        // launches. With A and B stored, starting C gives game_total 3, and starting A again still
        // gives 3 afterwards.
        if (std::find(played.begin(), played.end(), first->game_name()) == played.end())
            played.push_back(first->game_name());
        first->SetInt("game_total", static_cast<int>(played.size()));
        // Sent on every start, relying on the once-only call to drop repeats; no check for a first
        // start is made here.
        SendNewEventOnlyOnce(*first);
        SendNewEvent(*begin);
        // Saved after both the last name and the played list have changed, so one write covers the
        // two.
        CashDataUtility::SaveGlobalCashData();
    }
    // Assigning a new timer destroys the one from an earlier start, so there is a single game
    // timer at a time. The callback holds this, which is fine because the manager owns the timer.
    gameTimer = std::make_unique<Timer>([this](int step, int) {
        // The step is in seconds while the old event wants milliseconds: a step of 30 is sent as
        // 30000 here and as a _duration of 30 below. Each call checks its own switch, so one tick
        // serves the old style, the new style or both.
        ReportGameTimes(ReportDefine::playtime, step * 1000, GameName());
        auto record = GetNewReportJsonData<gaming>();
        record->SetInt("_duration", step);
        SendNewEvent(*record);
    });
    gameTimer->Start();
}

// Turns the enum into its name so that the string overload does all the work; an unknown value
// arrives there as "Customize".
void ReportManager::StartGameModel(Framework::DodeZazuModel model) { StartGameModel(std::string(ModelName(model))); }

void ReportManager::StartGameModel(const std::string& model) {
    // Returns before anything is touched, so after an empty name the current mode and its timer
    // carry on as before.
    if (model.empty()) {
        CLog::Error("切换模式失败，模式名称为空字符串");
        return;
    }
    // Built on the first mode and then reused. The callback asks for CurrentMode() at each tick
    // instead of capturing model, so one timer can serve every later mode.
    if (!modeTimer) {
        modeTimer = std::make_unique<Timer>([this](int step, int) {
            auto record = GetNewReportJsonData<mode_gaming>();
            record->SetText("mode_name", CurrentMode());
            record->SetInt("_duration", step);
            SendNewEvent(*record);
            ReportGameTimes(ReportDefine::playtimeGameModel + GameName(), step * 1000, CurrentMode());
        });
    }
    // Leaving comes before the name changes, so the log line names the mode being left and the old
    // timer run ends under it. "None" means there is no mode to leave.
    if (CurrentMode() != "None") {
        CLog::ReportLog("离开模式[" + CurrentMode() + "]");
        modeTimer->Stop();
    }
    if (auto parsed = ParseModel(model)) {
        AppSetting::dodeZazuModel = *parsed;
    } else {
        // A name the table doesn't know is still a valid mode: the enum becomes Customize while
        // the text keeps the exact name. "HardLevelModel" is stored that way, and StartLevel can
        // still recognise its ending.
        AppSetting::dodeZazuModel = Framework::DodeZazuModel::Customize;
        CLog::ReportLog("不属于正常模式：[" + model + "]");
    }
    AppSetting::dodeZazuModelName = model;
    OnEvenToOnlyOnce(ReportDefine::playpeopleGameModel + GameName(), model);
    auto record = GetNewReportJsonData<mode_start>();
    record->SetText("mode_name", model);
    SendNewEvent(*record);
    // Called after both settings hold the new mode and the start event has been handled, so a
    // listener that reads the mode sees the new one.
    if (gameModelStarted) gameModelStarted(model);
    CLog::ReportLog("开始模式[" + model + "]");
    // "None" gets its start event but no running timer, so no mode time is reported until a real
    // mode begins.
    if (model != "None") modeTimer->Start();
}

void ReportManager::ReportGameStartTimes() {
    // The cast drops the fraction, so 3.9 seconds since startup is reported as "3".
    const std::string seconds = std::to_string(static_cast<long long>(Kelvo::Time::realtimeSinceStartup()));
    // Despite the name, zero marks the first start. Any other value means the first start has been
    // recorded, and the ordinary label is used.
    if (Framework::GlobalData::IsFirstStart() != 0) {
        ReportEvent("OpenTime", ReportDefine::StartGametimes + seconds);
        return;
    }
    ReportEvent("OpenTime", ReportDefine::FirsStartGametimes + seconds);
    // Written after the first-start label is chosen and then saved, so that the next launch takes
    // the branch above.
    Framework::GlobalData::SetIsFirstStart(1);
    Framework::UserDataPrefs::OnSave();
}

void ReportManager::StartLevel(int LevelId) {
    ReportEvent(ReportDefine::starttimes, GameName());
    if (CurrentMode() != "None") ReportEvent(ReportDefine::starttimesGameModel + GameName(), CurrentMode());
    // Tests the ending, not the whole name, so custom modes such as "HardLevelModel" count as
    // level modes too. The level number is reported only for these; other modes get just the game
    // and mode counts.
    if (EndsWith(CurrentMode(), "LevelModel")) {
        ReportEvent(ReportDefine::levelstarttimes + GameName(), std::to_string(LevelId));
        OnEvenToOnlyOnce(ReportDefine::levelFirsstarttimes + GameName(), std::to_string(LevelId));
    }
}

void ReportManager::OverLevel(int LevelId, bool IsSuccess) {
    // The end of a level is counted for the game and the mode whatever the result. The events that
    // carry the level number need a success in a level mode, so a failed level adds nothing to
    // them.
    ReportEvent(ReportDefine::overtimes, GameName());
    if (CurrentMode() != "None") ReportEvent(ReportDefine::overtimesGameModel + GameName(), CurrentMode());
    if (IsSuccess && EndsWith(CurrentMode(), "LevelModel")) {
        ReportEvent(ReportDefine::levelovertimes + GameName(), std::to_string(LevelId));
        OnEvenToOnlyOnce(ReportDefine::levelFirstovertimes + GameName(), std::to_string(LevelId));
    }
}

void ReportManager::ReportVideo(const std::string& videFlag) {
    if (!isUseOldReport()) return;
    const auto flag = ParseVideFlag(videFlag);
    // Text that ParseVideFlag doesn't recognise ends here without an event, and the flag may be
    // read only after this check.
    if (!flag) return;
    // Indexed by the flag's numeric value, so the order of ids must follow the enum, and a new
    // flag needs an entry here.
    static const char* const ids[] = {ReportDefine::Videoreward, ReportDefine::Videoalive, ReportDefine::VideoUnlock};
    const std::string id = ids[static_cast<int>(*flag)];
    ReportEvent(id, GameName());
    // With a mode active, a second event is sent whose key includes the game and whose label is
    // the mode. For game "G" the key is the id followed by "_G".
    if (CurrentMode() != "None") ReportEvent(id + "_" + GameName(), CurrentMode());
}

// ---- levels ------------------------------------------------------------------------------------------

void ReportManager::NewReportGameStart(game_start* record, std::optional<int> LevelId) {
    if (isUseOldReport()) {
        int level = LevelId.value_or(0);
        // The level in the record wins when new reports are on. If LevelId is 3 and the record
        // says 7, the old events get 7; with new reports off, or no mode_level in the record, they
        // get 3. With neither value the level is 0.
        if (isUseNewReport() && record) level = record->GetInt("mode_level").value_or(level);
        StartLevel(level);
    }
    if (record && isUseNewReport()) {
        // Remembered beyond this call: SendVideoReport puts it into video events, which are given
        // no level of their own. A record without mode_level resets it to 0.
        mode_Level = record->GetInt("mode_level").value_or(0);
        m_levelReport->Start(*record);
    }
}

void ReportManager::NewReportGameFail(game_fail* record, std::optional<int> LevelId) {
    // OverLevel doesn't read the level number when the result is a failure, so there is no need to
    // look in the record as the complete event does.
    if (isUseOldReport()) OverLevel(LevelId.value_or(0), false);
    if (record && isUseNewReport()) m_levelReport->Fail(*record);
}

void ReportManager::NewReportGameComplete(game_complete* record, std::optional<int> LevelId) {
    if (isUseOldReport()) {
        int level = LevelId.value_or(0);
        // Same precedence as at game start, record first and then LevelId, because OverLevel puts
        // the number into its success events.
        if (isUseNewReport() && record) level = record->GetInt("mode_level").value_or(level);
        OverLevel(level, true);
    }
    if (record && isUseNewReport()) m_levelReport->Complete(*record);
}

void ReportManager::NewReportGameProgress(game_progress* record) {
    // These level events have no old-style twin, so a null record or a switched-off new report
    // means nothing happens. The level report receives a reference to the caller's record, here
    // and in the methods that follow.
    if (record && isUseNewReport()) m_levelReport->Progress(*record);
}

void ReportManager::NewReportGameFoul(game_foul* record) {
    if (record && isUseNewReport()) m_levelReport->Foul(*record);
}

void ReportManager::NewReportGameRevive(game_revive* record) {
    if (record && isUseNewReport()) m_levelReport->Revive(*record);
}

void ReportManager::NewReportGameDraw(game_draw* record) {
    if (record && isUseNewReport()) m_levelReport->GameDraw(*record);
}

void ReportManager::NewReportGameSkip(game_skip* record) {
    if (record && isUseNewReport()) m_levelReport->Skip(*record);
}

void ReportManager::NewReportGamePause(game_pause* record) {
    if (record && isUseNewReport()) m_levelReport->GamePauseReport(*record);
}

void ReportManager::NewReportGameContinue(game_continue* record) {
    if (record && isUseNewReport()) m_levelReport->GameContinueReport(*record);
}

// ---- catalogue ------------------------------------------------------------------------------------------

#define VEMT_DEFINE_WITH_MODE(name)                                                                                   \
    void ReportManager::NewReport_##name(NewReport::name* record) {                                                    \
        if (!record) return;                                                                                           \
        record->SetText("mode_name", CurrentMode());                                                                   \
        SendNewEvent(*record);                                                                                         \
    }
// Generates one NewReport_ method for each name in the list. Each overwrites mode_name with the
// current mode, so a value set by the caller is lost; events that must keep their own belong in
// the as-is list below. The switch is tested inside SendNewEvent.
VEMT_REPORT_WITH_MODE(VEMT_DEFINE_WITH_MODE)
#undef VEMT_DEFINE_WITH_MODE

#define VEMT_DEFINE_AS_IS(name)                                                                                       \
    void ReportManager::NewReport_##name(NewReport::name* record) {                                                    \
        if (record) SendNewEvent(*record);                                                                             \
    }
VEMT_REPORT_AS_IS(VEMT_DEFINE_AS_IS)
#undef VEMT_DEFINE_AS_IS

void ReportManager::NewReportSkinUnlock(skin_unlock* record) {
    if (record && isUseNewReport()) SendNewEvent(*record);
}

void ReportManager::NewReportSkinUse(skin_use* record) {
    if (record && isUseNewReport()) SendNewEvent(*record);
}

void ReportManager::SendVideoReport(NewReportJsonPropertiesBase& record, const std::string& video_name,
                                    const std::string* param1, const std::string* param2) {
    record.SetText("video_name", video_name);
    // Taken from the last NewReportGameStart, so a video shown between levels carries the number
    // of the level started last.
    record.SetInt("mode_level", mode_Level);
    record.SetText("mode_name", CurrentMode());
    // A null pointer leaves the field unset by this method, while an empty string is still written
    // as a value. The unable and noAds events pass null because they have no parameters.
    if (param1) record.SetText("video_param1", *param1);
    if (param2) record.SetText("video_param2", *param2);
    SendNewEvent(record);
}

void ReportManager::NewReportVideoUnable(const std::string& video_name) {
    // The switch is tested before a record is requested, so with new reports off the pool is not
    // touched. The other video events do the same.
    if (isUseNewReport()) SendVideoReport(*GetNewReportJsonData<video_unable>(), video_name, nullptr, nullptr);
}

void ReportManager::NewReportVideoNoAds(const std::string& video_name) {
    if (isUseNewReport()) SendVideoReport(*GetNewReportJsonData<video_noAds>(), video_name, nullptr, nullptr);
}

void ReportManager::NewReportVideoShow(const std::string& video_name, const std::string& video_param1,
                                       const std::string& video_param2) {
    if (isUseNewReport()) SendVideoReport(*GetNewReportJsonData<video_show>(), video_name, &video_param1, &video_param2);
}

void ReportManager::NewReportVideoClick(const std::string& video_name, const std::string& video_param1,
                                        const std::string& video_param2) {
    if (isUseNewReport()) SendVideoReport(*GetNewReportJsonData<video_click>(), video_name, &video_param1, &video_param2);
}

void ReportManager::NewReportVideoSuccess(const std::string& video_name, const std::string& video_param1,
                                          const std::string& video_param2) {
    if (isUseNewReport())
        SendVideoReport(*GetNewReportJsonData<video_success>(), video_name, &video_param1, &video_param2);
}

void ReportManager::NewReportVideoFail(const std::string& video_name, const std::string& video_param1,
                                       const std::string& video_param2) {
    if (isUseNewReport()) SendVideoReport(*GetNewReportJsonData<video_fail>(), video_name, &video_param1, &video_param2);
}

void ReportManager::NewReportVideoPlay(const std::string& video_name, const std::string& video_param1,
                                       const std::string& video_param2) {
    if (isUseNewReport()) SendVideoReport(*GetNewReportJsonData<video_play>(), video_name, &video_param1, &video_param2);
}

void ReportManager::NewReportOpenUI(const std::string& UIName, const std::string&, const std::string& LastUIName,
                                    const std::string&) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<ui_open>();
    record->SetText("ui_name", UIName);
    // Written only when there was an earlier screen. The unnamed parameters are accepted but don't
    // reach the event.
    if (!LastUIName.empty()) record->SetText("ui_name_last", LastUIName);
    SendNewEvent(*record);
}

void ReportManager::NewReportCloseUI(const std::string& UIName, int, const std::string&) {
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<ui_close>();
    record->SetText("ui_name", UIName);
    SendNewEvent(*record);
}

void ReportManager::NewReoirtPayClick_WebGL(const std::string& sku) {
    auto record = GetNewReportJsonData<in_app_purchase>();
    record->SetText("action", "start");
    record->SetText("sku", sku);
    SendNewEvent(*record);
}

void ReportManager::NewReportPayShow(const std::vector<std::shared_ptr<pay_show>>* records) {
    if (!isUseNewReport()) return;
    // A null list is logged as a mistake by the caller, whereas an empty one simply sends nothing.
    // Null entries inside the list are skipped without a message.
    if (!records) {
        CLog::Warning("上报：payShow数据为null");
        return;
    }
    for (const auto& record : *records) {
        if (record) SendNewEvent(*record);
    }
}

// Shared by the three reports below, which differ only in the activity name.
void ReportManager::SendActivityStart(const char* activityName) {
    auto record = GetNewReportJsonData<activity_start>();
    record->SetText("activity_name", activityName);
    SendNewEvent(*record);
}

void ReportManager::ReportGMToolOpen() { SendActivityStart("gmtool_open"); }
void ReportManager::ReportGMLogOpen() { SendActivityStart("gmtool_showlog"); }
void ReportManager::ReportGetDType() { SendActivityStart("GetDomain_illegal"); }

void ReportManager::Reportclient_error(int errorId, const std::string& errorMsg) {
    auto record = GetNewReportJsonData<corvin_error>();
    record->SetInt("corvin_errorid", errorId);
    record->SetText("corvin_errormsg", errorMsg);
    SendNewEvent(*record);
}

void ReportManager::ReportSaveUserData(const std::string& Info) {
    auto record = GetNewReportJsonData<corvin_save_userdata>();
    record->SetText("corvin_data_info", Info);
    SendNewEvent(*record);
}

// Reports one network result, with three filters first: an empty URL, a URL that starts with one
// of the two file prefixes, and a call that comes too soon. Only the part of the URL before the
// first "?" or "#" goes into the event, so "host/a?x=1" becomes "host/a"; without either sign the
// whole URL is kept.
void ReportManager::ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                                      const std::string& errorMsg, int time) {
    if (url.empty()) return;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the same text later in the URL does no harm.
    if (url.rfind(FilterheadJar, 0) == 0 || url.rfind(FilterheadFile, 0) == 0) {
        if (CLog::IsShowLog()) CLog::Log("上报URL地址不合法：" + url);
        return;
    }
    const double now = Kelvo::Time::unscaledTime();
    // Holds the earliest time at which the next report may go out. Calls before it are dropped,
    // not queued.
    if (now < netReportWeekTime) {
        CLog::GFDefaultLog("网络上报时间间隔不满足要求");
        return;
    }
    // Moved only by a call that passed every filter, so rejected calls don't lengthen the wait. If
    // the interval were 10, a report at 100 would block others until 110, and one at exactly 110
    // would pass.
    netReportWeekTime = now + netReportInterval;
    // A query or fragment may carry tokens and ids: analytics get the address only.
    const std::string address = url.substr(0, url.find_first_of("?#"));
    auto record = GetNewReportJsonData<login_ReportGameNetInfo>();
    record->SetText("result", result);
    record->SetInt("login_nettype", netType);
    record->SetText("login_url", address);
    record->SetText("login_errormsg", errorMsg);
    record->SetInt("login_errorcode", errorCode);
    record->SetInt("login_time", time);
    SendNewEvent(*record);
}

void ReportManager::ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId) {
    // Only a known id that stays the same is skipped. An empty previous id always goes on to send,
    // which lets a first login be reported.
    if (!preUserId.empty() && preUserId == userId) return;
    auto record = GetNewReportJsonData<login_userid_change>();
    // An empty id is replaced by a visible word, so the event shows that there was none instead of
    // carrying a blank field.
    record->SetText("login_lastuid", preUserId.empty() ? "空" : preUserId);
    record->SetText("login_uid", userId.empty() ? "空" : userId);
    SendNewEvent(*record);
}

} // namespace ZelSDK
