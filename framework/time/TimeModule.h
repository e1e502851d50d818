#pragma once
// TimeModule — owns time: a wall clock counted from a start time (optionally
// corrected to server time), the day boundaries, and every timer of the app.
//
//   wall-clock timers   countdowns, deadlines, every N s / min / ms
//   loop timers         frame-driven steps of seconds with a running total
//   engine-time timers  (KelvoTimer) one-shot or repeating intervals
//
// All kinds share one id counter (ids from 1). Every pass walks its table in
// ascending id order over a snapshot, so handlers may add and remove timers:
// an addition is first seen at the next update. Loop and engine-time timers
// are added and removed through queues applied at the next update; removing
// a timer that is still queued cancels its addition.
//
// A handler that throws is logged and its timer treated as done.
//
// Clock values are 64-bit: the clock counts milliseconds from 1970.
#include "framework/core/AnyValue.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/module/ModulePriorityConst.h"
#include "framework/time/EveryHandleRecord.h"
#include "framework/time/KelvoTimer.h"
#include "framework/time/LoopTimer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Framework {

using CompleteHandler = std::function<void(int id)>;

class TimeModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.TimeModule";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::TimeModule; }

    // ---- clock (class-wide) ----------------------------------------------
    // Module clock in ms: local now − start time, plus the server offset.
    static double GetNowTime();
    // Whole seconds from the start time, device clock only.
    static std::int64_t GetNowTimeLong();
    static std::int64_t GetNowTimeInt();
    // Seconds from the start time to the coming midnight / the one after.
    static std::int64_t GetToDayZeroTime();
    static std::int64_t GetNextDayTwoTime();
    static void SetStartTime(int year, int month, int day);
    // The origin of every timestamp: 1970-01-01 08:00:00 local.
    static constexpr std::int64_t kDefaultStartMs = 8LL * 3600 * 1000;

    // Local wall-clock time as milliseconds since 1970-01-01 00:00 local.
    using LocalClock = std::function<std::int64_t()>;
    // Replaces the device clock (tests); empty restores it.
    static void SetLocalClock(LocalClock clock);
    static std::int64_t LocalNowMs();
    // Answers whether the app has focus now; the host component sets it.
    static void SetFocusSource(std::function<bool()> source);
    static bool HasFocus();
    // Forgets server time and focus, back to a fresh process (tests).
    static void ResetClassState();

    // Real time since startup (ms) as copied at the latest update.
    double RealtimeSinceStartup() const { return realtimeSinceStartup_ * 1000.0; }
    // Moves the module clock to the server time (seconds).
    void SetServerTime(double seconds);

    // ---- wall-clock timers -------------------------------------------------
    // Each returns the new id, or -1 when its required handler is empty.
    int SetCountDown(std::int64_t seconds, CompleteHandler complete, EveryHandle every = {});
    int SetCountDownByMillisecond(std::int64_t milliseconds, CompleteHandler complete, EveryHandle every = {});
    int SetDeadLine(std::int64_t seconds, CompleteHandler complete, EveryHandle every = {});
    int SetDeadLineMs(double milliseconds, CompleteHandler complete, EveryHandle every = {});
    // Throws std::invalid_argument for text that is not a decimal number.
    // Far times are held at the end of the clock, never overflowed.
    int SetDeadLineStr(std::string_view seconds, CompleteHandler complete, EveryHandle every = {});
    int SetEverySecond(EveryHandle every, int seconds);
    int SetEveryMinute(EveryHandle every, int minutes);
    int SetEveryMilliSecond(EveryHandle every, int milliseconds);
    void RemoveTime(int id);

    // ---- loop timers -------------------------------------------------------
    int AddLoopTimer(int step, bool useGamePause, LoopTimerHandler handler, bool startRunning, bool useTimeScale);
    int AddLoopTimer(float step, bool useGamePause, bool useTimeScale, bool startRunning, LoopTimerHandlerFloat handler);
    int AddLoopTimer(int step, LoopTimerHandler handler, bool startRunning, bool useTimeScale);
    // Reports the partial step (once) and removes the timer at the next update.
    void RemoveLoopTimer(int id, const LoopTimerHandler& handler = {});
    void PauseLoopTimer(int id, const LoopTimerHandler& handler = {});
    void PlayLoopTimer(int id);
    void ResetLoopTimer(int id, bool resetTotal);
    int GetLoopTimerValue(int id);

    // ---- engine-time timers ------------------------------------------------
    int AddKelvoTimer(float duration, bool useTimeScale, std::function<void()> onComplete,
                      std::function<void(float)> onUpdate = {}, std::function<void()> everySecond = {});
    int AddKelvoEverySecondTimer(bool useTimeScale, std::function<void()> handler);
    int AddKelvoEveryMinuteTimer(bool useTimeScale, std::function<void()> handler);
    void RemoveKelvoTimer(int id);

    // ---- module ------------------------------------------------------------
    // Leaves the event bus also when destroyed without a shutdown.
    ~TimeModule() override;
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override;
    void OnModuleUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnModuleShutdown() override;

private:
    using RecordTable = std::map<int, std::shared_ptr<EveryHandleRecord>>;
    using KelvoTable = std::map<int, KelvoTimer>;

    int NextId() { return ++lastId_; }
    int AddDeadline(double dueMs, CompleteHandler complete, EveryHandle every);
    void AddRecord(RecordTable& table, int id, EveryHandle every, int maxTime);
    void PeriodicPass(RecordTable& table, double t, double elapsed, double unitMs);
    void LoopTimerPass(double elapse, double realElapse);
    void KelvoTimerPass(double elapse, double realElapse);
    void AdvanceKelvoTable(KelvoTable& table, double elapse, double realElapse, bool collectComplete);
    void QueueKelvo(std::vector<KelvoTimer>& queue, int id, float duration, bool loop, bool useTimeScale,
                    std::function<void()> onComplete, std::function<void(float)> onUpdate);
    LoopTimer* ActiveLoopTimer(int id);
    void ClearTables();
    void Unsubscribe();
    void OnNewGamePause(const EventArgs* args);
    void OnGameFocus(const EventArgs* args);

    int lastId_ = 0;
    double realtimeSinceStartup_ = 0;

    // wall clock
    std::map<int, CompleteHandler> completeHandlers_;
    std::map<int, double> deadlines_;
    RecordTable everySecond_, everyMilliSecond_, everyMinute_;
    double lastSecondPass_ = 0, lastMilliSecondPass_ = 0, lastMinutePass_ = 0;

    // loop timers
    std::map<int, LoopTimer> loopTimers_;
    std::vector<LoopTimer> loopAddQueue_;
    std::vector<int> loopRemoveQueue_;

    // engine-time timers
    KelvoTable kelvoMain_, kelvoEverySecond_, kelvoEveryMinute_;
    std::vector<KelvoTimer> kelvoMainQueue_, kelvoEverySecondQueue_, kelvoEveryMinuteQueue_;
    std::vector<int> kelvoRemoveRequests_, kelvoRemovalSet_;
};

inline const bool kTimeModuleRegistered = GameFrameEntry::RegisterModuleType<TimeModule>();

} // namespace Framework
