/*
 * Runs the skin feature's countdown and owns the head and frame controls. OnInit fetches the
 * managers, builds the controls on them, listens for the pause event and resumes a saved count.
 * The count and the pause time live in the manager's record, while timeCountTimerId, -1 when idle,
 * tells whether a timer is ticking. PauseGame switches between StopTimeCount and ReadSaveTime.
 */
#include "game/features/NewSkinUIControl.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "game/config/GameEventType.h"
#include "game/features/SkinCountdown.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_vemt {

using Framework::MsgDispatcher;

namespace {
Framework::TimeModule* Clock() { return Framework::GameFrameEntry::HaveModule<Framework::TimeModule>(); }
// Builds the same object and method pair at each call, so the removal in OnDispose matches the
// handler OnInit added.
MsgDispatcher::EventHandler PauseHandler(NewSkinUIControl* control) {
    return MsgDispatcher::EventHandler(control, &NewSkinUIControl::PauseGame);
}
} // namespace

HeadSkinControl& NewSkinUIControl::Heads() {
    if (!headSkinControl) MakeSkinControls();
    // The cast holds because the factory makes exactly a HeadSkinControl for this record type and
    // kind.
    return static_cast<HeadSkinControl&>(*headSkinControl);
}

HeadFrameSkinControl& NewSkinUIControl::Frames() {
    if (!headFrameSkinControl) MakeSkinControls();
    return static_cast<HeadFrameSkinControl&>(*headFrameSkinControl);
}

// Replaces both controls together, so references obtained earlier from Heads or Frames end here.
void NewSkinUIControl::MakeSkinControls() {
    using NewSkinConst::SkinType;
    HeadSkinManager& heads = headManager.Get();
    HeadFrameSkinManager& frames = frameManager.Get();
    headSkinControl = NewSkinControlFactory<HeadSkinData>::CreateSkinControl(SkinType::headSkin, heads, frames);
    headFrameSkinControl = NewSkinControlFactory<HeadFrameSkinData>::CreateSkinControl(SkinType::headFramSkin, heads, frames);
}

std::int64_t NewSkinUIControl::NowMs() {
    if (auto* tools = ZelSDK::SDKToolManager::Instance())
        if (const std::int64_t serverMs = tools->GetServerTimeStatic(); serverMs > 0) return serverMs;
    return Framework::TimeModule::LocalNowMs();
}

void NewSkinUIControl::AddTimeCount(int seconds) {
    // A running countdown wins: the new seconds are dropped and the stored count stays as it is.
    if (timeCountTimerId != -1) return;
    SetCurTimeCount(seconds);
    Framework::TimeModule* clock = Clock();
    if (!clock) {
        Framework::CLog::Warning("NewSkinUIControl: no time module, the countdown does not run");
        return;
    }
    timeCountTimerId = clock->SetEverySecond([this](int, std::int64_t) { OnTimeCountTick(); }, 1);
}

void NewSkinUIControl::OnTimeCountTick() {
    SetCurTimeCount(CurTimeCount() - 1);
    // AddTimeCount(3) gives 2, 1 and 0 on its ticks, and the third tick removes the timer.
    if (CurTimeCount() <= 0) StopTimeCount();
}

void NewSkinUIControl::StopTimeCount() {
    if (timeCountTimerId != -1) {
        if (Framework::TimeModule* clock = Clock()) clock->RemoveTime(timeCountTimerId);
        timeCountTimerId = -1;
    }
    // Only an unfinished count needs the time of stopping; ReadSaveTime measures the time away
    // from it. A count that has reached 0 stores nothing.
    if (CurTimeCount() > 0) SetLastTimeSpan(NowMs());
}

void NewSkinUIControl::ReadSaveTime() {
    if (CurTimeCount() <= 0) return;
    // A count of 40 paused for 10 seconds resumes at 30.
    const int left = SkinCountdown::RemainingAfter(CurTimeCount(), LastTimeSpan(), NowMs());
    SetCurTimeCount(left);
    if (left > 0) AddTimeCount(left);
}

void NewSkinUIControl::PauseGame(const Framework::EventArgs* args) {
    // The event's first argument must be a bool; with no arguments or another type the countdown
    // is left alone.
    const bool* paused = args && !args->empty() ? args->front().TryGet<bool>() : nullptr;
    if (!paused) return;
    if (*paused) StopTimeCount();
    else ReadSaveTime();
}

void NewSkinUIControl::OnInit() {
    skinUIManager.Fetch(TypeName, "NewSkinUIManager");
    headManager.Fetch(TypeName, "HeadSkinManager");
    frameManager.Fetch(TypeName, "HeadFrameSkinManager");
    MakeSkinControls();
    timeCountTimerId = -1;
    // The flag keeps a repeated OnInit from registering the handler twice.
    if (!listening_) {
        MsgDispatcher::AddEventListener(GlobalEventType::GamePause, PauseHandler(this));
        listening_ = true;
    }
    // Comes last because it needs the fetched record, and because AddTimeCount starts nothing
    // unless the timer id is -1.
    ReadSaveTime();
}

void NewSkinUIControl::OnDispose() {
    if (listening_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, PauseHandler(this));
    listening_ = false;
    // The timer's callback captures this, so it must be removed before the control goes away.
    if (timeCountTimerId != -1)
        if (Framework::TimeModule* clock = Clock()) clock->RemoveTime(timeCountTimerId);
    timeCountTimerId = -1;
    // The controls hold plain pointers to their managers, so they are destroyed before the
    // managers are dropped.
    headSkinControl.reset();
    headFrameSkinControl.reset();
    skinUIManager.Drop();
    headManager.Drop();
    frameManager.Drop();
}

} // namespace Proj_vemt
