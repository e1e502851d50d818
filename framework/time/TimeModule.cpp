/*
 * Drives three families of timers from one update call and keeps the class-wide clock. Wall-clock
 * timers compare due times with that clock, which is local time minus a start time plus a server
 * offset; loop and engine-time timers are fed the frame times instead. OnModuleUpdate reads the
 * clock once, runs due completions, then the second, millisecond and minute passes, then the other
 * two families. Timer callbacks go through RunHandler, so one that throws does not stop the rest.
 * Clock settings are static and shared by instances, while timers, ids and pass marks belong to
 * the instance.
 */
#include "framework/time/TimeModule.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

namespace Framework {

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// Outlives a single module, so a restart keeps the server offset, the clock override and the focus
// source; OnModuleInit puts back the start time alone.
struct ClassState {
    std::int64_t startMs = TimeModule::kDefaultStartMs;
    std::int64_t lastNowMs = 0;
    bool serverTimeSet = false;
    double serverOffsetMs = 0;
    bool hasFocus = true;
    TimeModule::LocalClock clock;
    std::function<bool()> focusSource;
};

ClassState& Class() {
    static ClassState state;
    return state;
}

// Shifts UTC by the zone offset so that day arithmetic on the result follows local midnights.
// tm_gmtoff is in seconds east of UTC, so UTC+8 adds 28,800 * 1000 ms.
std::int64_t DeviceLocalMs() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return ms + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

// Refreshes "last now" and gives the device part of the module clock.
std::int64_t DeviceSinceStartMs() {
    auto& state = Class();
    state.lastNowMs = TimeModule::LocalNowMs();
    return state.lastNowMs - state.startMs;
}

std::int64_t TodayMidnightMs() {
    std::int64_t now = TimeModule::LocalNowMs();
    // The double remainder also works for times before 1970, where % yields a negative number. For
    // now = -1 it gives 86,399,999, and subtracting that leaves -86,400,000, the midnight before.
    return now - ((now % kDayMs) + kDayMs) % kDayMs;
}

// Runs a timer handler; a failure is logged and reported as false, so the
// caller can retire that timer instead of calling it again every update.
template <class F>
bool RunHandler(int id, F&& call) {
    // Both catch branches fall through to the false return. An exception let out here would end
    // the update midway and skip the timers after this one.
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        CLog::Error("TimeModule timer [" + std::to_string(id) + "] handler failed, timer dropped: " + e.what());
    } catch (...) {
        CLog::Error("TimeModule timer [" + std::to_string(id) + "] handler failed, timer dropped");
    }
    return false;
}

std::string NotFound(const char* operation, int id) {
    return std::string(operation) + "未找到对应ID[" + std::to_string(id) + "]的数据类";
}

} // namespace

// ---- clock -------------------------------------------------------------------

std::int64_t TimeModule::LocalNowMs() {
    auto& state = Class();
    return state.clock ? state.clock() : DeviceLocalMs();
}

double TimeModule::GetNowTime() { return static_cast<double>(DeviceSinceStartMs()) + Class().serverOffsetMs; }
// Leaves out the server offset, so it can differ from GetNowTime; 5,999 ms gives 5.
std::int64_t TimeModule::GetNowTimeLong() { return DeviceSinceStartMs() / 1000; }
std::int64_t TimeModule::GetNowTimeInt() { return GetNowTimeLong(); }
// Counted from the start time, not from now. With the default 08:00 start and a local time of
// 10:00 on 1970-01-01, it gives 24 h - 8 h = 57,600 s. At exactly midnight the answer is the
// following midnight.
std::int64_t TimeModule::GetToDayZeroTime() { return (TodayMidnightMs() + kDayMs - Class().startMs) / 1000; }
std::int64_t TimeModule::GetNextDayTwoTime() { return (TodayMidnightMs() + 2 * kDayMs - Class().startMs) / 1000; }

// Midnight of the date becomes zero on the module clock. The server offset and deadlines already
// stored keep their numbers, so a later change moves the clock reading against them. OnModuleInit
// restores the default, so a date set before it is lost.
void TimeModule::SetStartTime(int year, int month, int day) {
    using namespace std::chrono;
    auto date = sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                         std::chrono::day{static_cast<unsigned>(day)}};
    Class().startMs = duration_cast<milliseconds>(date.time_since_epoch()).count();
}

void TimeModule::SetLocalClock(LocalClock clock) { Class().clock = std::move(clock); }
void TimeModule::SetFocusSource(std::function<bool()> source) { Class().focusSource = std::move(source); }
bool TimeModule::HasFocus() { return Class().hasFocus; }

void TimeModule::ResetClassState() {
    auto& state = Class();
    state.startMs = kDefaultStartMs;
    state.serverTimeSet = false;
    state.serverOffsetMs = 0;
    state.hasFocus = true;
    state.focusSource = nullptr;
}

// Stores the gap between server and device time, so the clock reads server time now and keeps
// running on the device. With 5,000 ms since the start and a server time of 12 s, the offset is
// 7,000. A new call replaces the offset; corrections do not add up.
void TimeModule::SetServerTime(double seconds) {
    auto& state = Class();
    if (!state.serverTimeSet) {
        // All three pass clocks restart, so every pass runs at the next update.
        lastSecondPass_ = lastMilliSecondPass_ = lastMinutePass_ = 0;
        state.serverTimeSet = true;
    }
    state.serverOffsetMs = seconds * 1000.0 - static_cast<double>(DeviceSinceStartMs());
    // A clock moved back must not hold the passes until the old time returns.
    double t = GetNowTime();
    // The minimum can move a mark back but not forward. With a mark at 50,000 and the clock now at
    // 20,000, the second pass would otherwise wait until 51,000; now it is due at 21,000.
    lastSecondPass_ = std::min(lastSecondPass_, t);
    lastMilliSecondPass_ = std::min(lastMilliSecondPass_, t);
    lastMinutePass_ = std::min(lastMinutePass_, t);
}

// ---- wall-clock timers -------------------------------------------------------

namespace {

// Module-clock values stay where a cast to 64-bit milliseconds is defined
// (some 290 million years either way); NaN counts as the earliest.
constexpr double kClockLimitMs = 9.0e18;

double ClampClock(double ms) {
    // The comparison is negated because NaN > x is false, which sends NaN here as well. The limit
    // lies below the 64-bit maximum of about 9.22e18, leaving room for PeriodicPass to subtract
    // the current clock.
    if (!(ms > -kClockLimitMs)) return -kClockLimitMs;
    return std::min(ms, kClockLimitMs);
}

double SecondsToMs(std::int64_t seconds) { return static_cast<double>(seconds) * 1000.0; }

} // namespace

// Files one id under its handler, its due time and an optional per-second record. The shared id
// lets PeriodicPass look up the time left and RemoveTime drop all three. An empty completion
// handler is refused before an id is taken.
int TimeModule::AddDeadline(double dueMs, CompleteHandler complete, EveryHandle every) {
    if (!complete) return -1;
    dueMs = ClampClock(dueMs);
    int id = NextId();
    completeHandlers_.emplace(id, std::move(complete));
    deadlines_[id] = dueMs;
    if (every) AddRecord(everySecond_, id, std::move(every), 1);
    return id;
}

// Shared pointers let the table copy in PeriodicPass keep a record alive while its own handler
// removes it from the table.
void TimeModule::AddRecord(RecordTable& table, int id, EveryHandle every, int maxTime) {
    auto record = std::make_shared<EveryHandleRecord>();
    record->handle = std::move(every);
    record->maxTime = maxTime;
    table[id] = std::move(record);
}

// The due time is fixed on the module clock now. A countdown of 10 s set at 5,000 is due at
// 15,000, so moving server time to 20 s completes it at the next update.
int TimeModule::SetCountDown(std::int64_t seconds, CompleteHandler complete, EveryHandle every) {
    return AddDeadline(GetNowTime() + SecondsToMs(seconds), std::move(complete), std::move(every));
}

int TimeModule::SetCountDownByMillisecond(std::int64_t milliseconds, CompleteHandler complete, EveryHandle every) {
    if (!complete) return -1;
    // Follows the steps of AddDeadline, except that the progress handler goes to the millisecond
    // table, which is visited far more often than once a second.
    double due = ClampClock(GetNowTime() + static_cast<double>(milliseconds));
    int id = NextId();
    completeHandlers_.emplace(id, std::move(complete));
    deadlines_[id] = due;
    if (every) AddRecord(everyMilliSecond_, id, std::move(every), 1);
    return id;
}

int TimeModule::SetDeadLine(std::int64_t seconds, CompleteHandler complete, EveryHandle every) {
    return AddDeadline(SecondsToMs(seconds), std::move(complete), std::move(every));
}

int TimeModule::SetDeadLineMs(double milliseconds, CompleteHandler complete, EveryHandle every) {
    return AddDeadline(milliseconds, std::move(complete), std::move(every));
}

int TimeModule::SetDeadLineStr(std::string_view seconds, CompleteHandler complete, EveryHandle every) {
    // Decimal text only, blanks around it allowed: no hexadecimal, no
    // infinities or NaN (a deadline that never fires), nothing beyond double.
    const std::string text(seconds);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    const std::string number = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    const char* begin = number.data();
    const char* end = begin + number.size();
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    const bool decimal = begin != end && number.find_first_not_of("+-.0123456789eE") == std::string::npos;
    // from_chars ignores the locale, so the decimal separator is a point everywhere. Text such as
    // 12-3 stops before the end and is refused; 1e999 is refused through ec.
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (!decimal || result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("SetDeadLineStr: not a decimal number of seconds: " + text);
    // Parsing ends before an id is taken, so a throw leaves no half-made timer. Scaling can still
    // reach infinity, as 1e308 * 1000 does, and ClampClock brings that back to the limit.
    return AddDeadline(value * 1000.0, std::move(complete), std::move(every));
}

int TimeModule::SetEverySecond(EveryHandle every, int seconds) {
    if (!every) return -1;
    int id = NextId();
    AddRecord(everySecond_, id, std::move(every), seconds);
    return id;
}

int TimeModule::SetEveryMinute(EveryHandle every, int minutes) {
    if (!every) return -1;
    // The minute pass is skipped while its table is empty, so its mark can lag far behind. Without
    // this reset, a first timer added at 600,000 with the mark at 0 would be called at the next
    // update with 10 minutes elapsed.
    if (everyMinute_.empty()) lastMinutePass_ = GetNowTime();
    int id = NextId();
    AddRecord(everyMinute_, id, std::move(every), minutes);
    return id;
}

int TimeModule::SetEveryMilliSecond(EveryHandle every, int milliseconds) {
    if (!every) return -1;
    int id = NextId();
    AddRecord(everyMilliSecond_, id, std::move(every), milliseconds);
    return id;
}

void TimeModule::RemoveTime(int id) {
    completeHandlers_.erase(id);
    deadlines_.erase(id);
    everySecond_.erase(id);
    everyMilliSecond_.erase(id);
    everyMinute_.erase(id);
}

void TimeModule::PeriodicPass(RecordTable& table, double t, double elapsed, double unitMs) {
    if (table.empty()) return;
    std::vector<std::pair<int, std::shared_ptr<EveryHandleRecord>>> snapshot(table.begin(), table.end());
    for (auto& entry : snapshot) {
        const int id = entry.first;
        const std::shared_ptr<EveryHandleRecord>& record = entry.second;
        auto deadline = deadlines_.find(id);
        // Stays 0 for a repeating timer without a deadline. Otherwise fractions are cut and whole
        // units taken: with 2,500.7 ms left, the second pass gives 2,500 / 1,000 = 2.
        std::int64_t remaining = 0;
        if (deadline != deadlines_.end())
            remaining = static_cast<std::int64_t>(std::trunc(deadline->second - t)) / static_cast<std::int64_t>(unitMs);
        if (!RunHandler(id, [&] { record->Call(id, remaining, elapsed); })) {
            // The handler may have removed its record or cleared the module, after which ids start
            // again, so the pointer must match too. The deadline and completion handler under this
            // id stay, so a failed progress handler does not cancel the completion.
            auto it = table.find(id);
            if (it != table.end() && it->second == record) table.erase(it);
        }
    }
}

// ---- loop timers -------------------------------------------------------------

int TimeModule::AddLoopTimer(int step, bool useGamePause, LoopTimerHandler handler, bool startRunning,
                             bool useTimeScale) {
    CLog::Log(LogTAG::Time, "当前循环计时器个数：" + std::to_string(loopTimers_.size()));
    LoopTimer timer;
    timer.id = NextId();
    timer.LoopSteepTime = step;
    timer.LoopSteepTimeFloat = static_cast<float>(step);
    timer.UseGamePause = useGamePause;
    timer.UseTimeScale = useTimeScale;
    timer.LoopHandler = std::move(handler);
    loopAddQueue_.push_back(std::move(timer)); // always starts running
    return loopAddQueue_.back().id;
}

int TimeModule::AddLoopTimer(float step, bool useGamePause, bool useTimeScale, bool startRunning,
                             LoopTimerHandlerFloat handler) {
    CLog::Log(LogTAG::Time, "当前循环计时器个数：" + std::to_string(loopTimers_.size()));
    LoopTimer timer;
    timer.id = NextId();
    timer.LoopSteepTime = static_cast<int>(step);
    timer.LoopSteepTimeFloat = step;
    timer.IsFloatStep = true;
    timer.UseGamePause = useGamePause;
    timer.UseTimeScale = useTimeScale;
    timer.LoopHandlerFloat = std::move(handler);
    loopAddQueue_.push_back(std::move(timer));
    return loopAddQueue_.back().id;
}

int TimeModule::AddLoopTimer(int step, LoopTimerHandler handler, bool startRunning, bool useTimeScale) {
    return AddLoopTimer(step, false, std::move(handler), startRunning, useTimeScale);
}

// Gives null for an id that is unknown, already removed or still in the add queue, so pausing,
// playing, resetting and reading work from the update that activates the timer.
LoopTimer* TimeModule::ActiveLoopTimer(int id) {
    auto it = loopTimers_.find(id);
    return it == loopTimers_.end() || it->second.IsRemoved ? nullptr : &it->second;
}

// Cancels a queued timer, flags and reports an active one, and queues an unknown id so that the
// next pass logs the warning.
void TimeModule::RemoveLoopTimer(int id, const LoopTimerHandler& handler) {
    auto queued = std::find_if(loopAddQueue_.begin(), loopAddQueue_.end(), [id](const auto& t) { return t.id == id; });
    if (queued != loopAddQueue_.end()) {
        loopAddQueue_.erase(queued); // never became active: nothing to report
        return;
    }
    auto it = loopTimers_.find(id);
    if (it != loopTimers_.end() && it->second.IsRemoved) return; // already reported
    if (it != loopTimers_.end()) {
        LoopTimer& timer = it->second;
        // The handlers stay until the next update drops the timer: the one
        // running now may be the caller.
        timer.IsRemoved = true;
        // The flag is set before this call, so a handler that removes the same id again returns
        // early instead of recursing.
        if (handler) RunHandler(id, [&] { handler(static_cast<int>(timer.CurStepTime)); });
    }
    loopRemoveQueue_.push_back(id);
}

void TimeModule::PauseLoopTimer(int id, const LoopTimerHandler& handler) {
    LoopTimer* timer = ActiveLoopTimer(id);
    if (!timer) {
        CLog::Warning(NotFound("PauseLoopTimer，", id));
        return;
    }
    timer->Pause(true);
    if (handler) RunHandler(id, [&] { handler(static_cast<int>(timer->CurStepTime)); });
}

void TimeModule::PlayLoopTimer(int id) {
    if (LoopTimer* timer = ActiveLoopTimer(id)) timer->Pause(false);
    else CLog::Warning(NotFound("PlayLoopTimer错误，", id));
}

void TimeModule::ResetLoopTimer(int id, bool resetTotal) {
    if (LoopTimer* timer = ActiveLoopTimer(id)) timer->ResetTimer(resetTotal);
    else CLog::Warning(NotFound("ResetLoopTimer，", id));
}

int TimeModule::GetLoopTimerValue(int id) {
    if (LoopTimer* timer = ActiveLoopTimer(id)) return static_cast<int>(timer->TotalTime);
    CLog::Warning(NotFound("GetLoopTimerValue，", id));
    return 0;
}

void TimeModule::LoopTimerPass(double elapse, double realElapse) {
    // Swapping each queue out before working through it keeps requests made by handlers for the
    // next pass.
    std::vector<int> removals;
    removals.swap(loopRemoveQueue_);
    for (int id : removals) {
        auto it = loopTimers_.find(id);
        if (it == loopTimers_.end()) {
            CLog::Warning(NotFound("RemoveLoopTimer，", id));
            continue;
        }
        it->second.Destroy();
        loopTimers_.erase(it);
    }
    std::vector<LoopTimer> added;
    added.swap(loopAddQueue_);
    for (auto& timer : added) loopTimers_.insert_or_assign(timer.id, std::move(timer));

    bool focus = HasFocus();
    // Time goes to every timer before a check runs, so a handler that reads another timer sees
    // values from the same update.
    for (auto& [id, timer] : loopTimers_) timer.AddTimes(elapse, realElapse, focus);
    // Handlers only queue changes, so the map is stable during the walk.
    for (auto& entry : loopTimers_) {
        LoopTimer& timer = entry.second;
        if (timer.IsRemoved) continue;
        // A failed timer is flagged here and leaves the map at the next pass; erasing it now would
        // break the walk.
        if (!RunHandler(entry.first, [&] { timer.Check(); })) RemoveLoopTimer(entry.first);
    }
}

// ---- engine-time timers ------------------------------------------------------

void TimeModule::QueueKelvo(std::vector<KelvoTimer>& queue, int id, float duration, bool loop, bool useTimeScale,
                            std::function<void()> onComplete, std::function<void(float)> onUpdate) {
    KelvoTimer timer;
    timer.id = id;
    timer.Duration = duration;
    timer.IsLoop = loop;
    timer.UseTimeScale = useTimeScale;
    timer.OnComplete = std::move(onComplete);
    timer.OnUpdate = std::move(onUpdate);
    queue.push_back(std::move(timer));
}

int TimeModule::AddKelvoTimer(float duration, bool useTimeScale, std::function<void()> onComplete,
                              std::function<void(float)> onUpdate, std::function<void()> everySecond) {
    int id = NextId();
    QueueKelvo(kelvoMainQueue_, id, duration, false, useTimeScale, std::move(onComplete), std::move(onUpdate));
    // The per-second companion shares the id, so when the main timer completes, removal by id
    // takes both out at the start of the next pass.
    if (everySecond) QueueKelvo(kelvoEverySecondQueue_, id, 1.0f, true, useTimeScale, std::move(everySecond), {});
    return id;
}

int TimeModule::AddKelvoEverySecondTimer(bool useTimeScale, std::function<void()> handler) {
    int id = NextId();
    QueueKelvo(kelvoEverySecondQueue_, id, 1.0f, true, useTimeScale, std::move(handler), {});
    return id;
}

int TimeModule::AddKelvoEveryMinuteTimer(bool useTimeScale, std::function<void()> handler) {
    int id = NextId();
    QueueKelvo(kelvoEveryMinuteQueue_, id, 60.0f, true, useTimeScale, std::move(handler), {});
    return id;
}

void TimeModule::RemoveKelvoTimer(int id) {
    // A timer still waiting to be added is cancelled outright.
    for (auto* queue : {&kelvoMainQueue_, &kelvoEverySecondQueue_, &kelvoEveryMinuteQueue_})
        std::erase_if(*queue, [id](const KelvoTimer& timer) { return timer.id == id; });
    // Active timers are not erased here, since the caller may be a handler running inside
    // AdvanceKelvoTable's walk.
    kelvoRemoveRequests_.push_back(id);
}

// collectComplete is true for the one-shot table alone. Repeating timers leave on a remove
// request, on a failure, or when the main timer with their id completes.
void TimeModule::AdvanceKelvoTable(KelvoTable& table, double elapse, double realElapse, bool collectComplete) {
    bool focus = HasFocus();
    for (auto& entry : table) {
        const int id = entry.first;
        KelvoTimer& timer = entry.second;
        bool ok = RunHandler(id, [&] { timer.AddTimer(elapse, realElapse, focus); });
        // A failure ends the whole id: a per-second handler that throws takes its main timer with
        // it at the next pass.
        if (!ok) timer.isComplete = true;
        if ((!ok || (collectComplete && timer.isComplete)) &&
            std::find(kelvoRemovalSet_.begin(), kelvoRemovalSet_.end(), id) == kelvoRemovalSet_.end())
            kelvoRemovalSet_.push_back(id);
    }
}

void TimeModule::KelvoTimerPass(double elapse, double realElapse) {
    for (int id : kelvoRemoveRequests_)
        if (std::find(kelvoRemovalSet_.begin(), kelvoRemovalSet_.end(), id) == kelvoRemovalSet_.end())
            kelvoRemovalSet_.push_back(id);
    kelvoRemoveRequests_.clear();
    for (int id : kelvoRemovalSet_) {
        kelvoMain_.erase(id);
        kelvoEverySecond_.erase(id);
        kelvoEveryMinute_.erase(id);
    }
    kelvoRemovalSet_.clear();

    auto moveIn = [](std::vector<KelvoTimer>& queue, KelvoTable& table) {
        std::vector<KelvoTimer> added;
        added.swap(queue);
        for (auto& timer : added) table.insert_or_assign(timer.id, std::move(timer));
    };
    moveIn(kelvoMainQueue_, kelvoMain_);
    moveIn(kelvoEverySecondQueue_, kelvoEverySecond_);
    moveIn(kelvoEveryMinuteQueue_, kelvoEveryMinute_);

    AdvanceKelvoTable(kelvoEverySecond_, elapse, realElapse, false);
    AdvanceKelvoTable(kelvoMain_, elapse, realElapse, true);
    AdvanceKelvoTable(kelvoEveryMinute_, elapse, realElapse, false);
}

// ---- module ------------------------------------------------------------------

void TimeModule::ClearTables() {
    completeHandlers_.clear();
    deadlines_.clear();
    everySecond_.clear();
    everyMilliSecond_.clear();
    everyMinute_.clear();
    loopTimers_.clear();
    loopAddQueue_.clear();
    loopRemoveQueue_.clear();
    kelvoMain_.clear();
    kelvoEverySecond_.clear();
    kelvoEveryMinute_.clear();
    kelvoMainQueue_.clear();
    kelvoEverySecondQueue_.clear();
    kelvoEveryMinuteQueue_.clear();
    kelvoRemoveRequests_.clear();
    kelvoRemovalSet_.clear();
    // Numbering from 1 again needs the tables and queues above to be empty; a leftover entry would
    // share its id with a new timer.
    lastId_ = 0;
    lastSecondPass_ = lastMilliSecondPass_ = lastMinutePass_ = 0;
}

void TimeModule::OnModuleInit(const EventArgs&) {
    Class().startMs = kDefaultStartMs;
    ClearTables();
    CompleteInit();
}

void TimeModule::OnModuleStart() {
    // Focus events are sent only on a change, so one missed while no module
    // listened would leave the flag stale for good: take the current focus.
    auto& state = Class();
    state.hasFocus = state.focusSource ? state.focusSource() : true;
    // The registry may start its modules more than once: listen once.
    Unsubscribe();
    MsgDispatcher::AddEventListener(GlobalEventType::NewGamePause, {this, &TimeModule::OnNewGamePause});
    MsgDispatcher::AddEventListener(GlobalEventType::GameFocus, {this, &TimeModule::OnGameFocus});
}

void TimeModule::OnModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    realtimeSinceStartup_ = Kelvo::Time::realtimeSinceStartup();
    // Read once so that the due checks and the three wall-clock passes agree on the time, even if
    // a handler changes the server time.
    double t = GetNowTime();

    if (!completeHandlers_.empty()) {
        // The ids due when the pass starts, in id order. Deadlines never
        // change, so this is the snapshot; an id removed meanwhile is skipped.
        std::vector<int> due;
        for (const auto& [id, handler] : completeHandlers_) {
            auto deadline = deadlines_.find(id);
            if (handler && deadline != deadlines_.end() && t >= deadline->second) due.push_back(id);
        }
        std::vector<int> done;
        for (int id : due) {
            auto handler = completeHandlers_.find(id);
            if (handler == completeHandlers_.end() || !deadlines_.contains(id)) continue;
            CompleteHandler call = handler->second; // the handler may remove itself
            RunHandler(id, [&] { call(id); });
            done.push_back(id);
        }
        for (int id : done) RemoveTime(id);
    }
    // The mark moves to t rather than by a fixed second, so a long gap causes no catch-up calls:
    // after 2,300 ms there is one pass with 2.3 elapsed.
    if (t - lastSecondPass_ >= 1000) {
        PeriodicPass(everySecond_, t, (t - lastSecondPass_) / 1000.0, 1000);
        lastSecondPass_ = t;
    }
    // One pass per update in which the clock moved on; elapsed carries how many milliseconds went
    // by.
    if (t > lastMilliSecondPass_) {
        PeriodicPass(everyMilliSecond_, t, t - lastMilliSecondPass_, 1);
        lastMilliSecondPass_ = t;
    }
    if (t - lastMinutePass_ >= 60'000 && !everyMinute_.empty()) {
        PeriodicPass(everyMinute_, t, (t - lastMinutePass_) / 60'000.0, 60'000);
        lastMinutePass_ = t;
    }
    // These passes work on the frame's own elapse values, so server time corrections do not shift
    // them.
    LoopTimerPass(elapseSeconds, realElapseSeconds);
    KelvoTimerPass(elapseSeconds, realElapseSeconds);
}

TimeModule::~TimeModule() { Unsubscribe(); }

void TimeModule::Unsubscribe() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::NewGamePause, {this, &TimeModule::OnNewGamePause});
    MsgDispatcher::RemoveEventListener(GlobalEventType::GameFocus, {this, &TimeModule::OnGameFocus});
}

void TimeModule::OnModuleShutdown() {
    Unsubscribe();
    // The queues go too: timers queued now would otherwise surface in the
    // next module life under ids it hands out again.
    ClearTables();
    IsInitialized = false;
}

// Acts on a true pause value; null or empty arguments, another type and false are ignored. Timers
// still in the add queue are not told.
void TimeModule::OnNewGamePause(const EventArgs* args) {
    const bool* paused = args && !args->empty() ? (*args)[0].TryGet<bool>() : nullptr;
    if (!paused || !*paused) return;
    for (auto& entry : loopTimers_) {
        LoopTimer& timer = entry.second;
        if (timer.IsRemoved) continue;
        if (!RunHandler(entry.first, [&] { timer.GamePause(); })) RemoveLoopTimer(entry.first);
    }
}

void TimeModule::OnGameFocus(const EventArgs* args) {
    const bool* focus = args && !args->empty() ? (*args)[0].TryGet<bool>() : nullptr;
    // Without a bool argument the flag keeps its last value.
    if (focus) Class().hasFocus = *focus;
}

} // namespace Framework
