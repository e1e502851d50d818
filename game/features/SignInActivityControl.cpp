/*
 * Joins the sign-in rules to the day clock, the pause message and the reward table. Each rule call
 * builds a short-lived SignInLoop over the pooled manager's record, so changes land in that record
 * directly. OnInit fetches the manager before the first check, otherwise the day would be counted
 * on a fallback record. OnDispose undoes the listener, the timer and the hold on the manager.
 */
#include "game/features/SignInActivityControl.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"

#include <string>

namespace Proj_vemt {

using Framework::MsgDispatcher;

namespace {
// Adding and removing both build their handler here, so both name the same control and method.
MsgDispatcher::EventHandler PauseHandler(SignInActivityControl* control, void (SignInActivityControl::*handler)(const Framework::EventArgs*)) {
    return MsgDispatcher::EventHandler(control, handler);
}
} // namespace

void SignInActivityControl::CheckSignIn() {
    // Sends only when a new loop started. A day that was merely counted or opened sends nothing
    // from here, which is why the timer and resume paths send the message themselves.
    if (Loop().CheckSignIn(DayTimer::GetDayClockTime())) MsgDispatcher::SendMessage(GlobalEventType::RefreshSignInUI);
}

void SignInActivityControl::AfterReceiveDayReward(int dayNum) {
    if (!Loop().AfterReceiveDayReward(dayNum)) return;
    MsgDispatcher::SendMessage(GlobalEventType::RefreshSignInUI);
}

std::optional<int> SignInActivityControl::RewardOfDay(int dayIndex) {
    const std::vector<int>& rewards = ConfigMgr::Instance().settingConfig.SignInRewards;
    if (dayIndex >= 0 && dayIndex < static_cast<int>(rewards.size())) return rewards[static_cast<std::size_t>(dayIndex)];
    Framework::CLog::Error("SignInActivityControl: SignInRewards has no reward for day index " + std::to_string(dayIndex));
    return std::nullopt;
}

void SignInActivityControl::CheckRewardTable(const std::vector<int>& rewards) {
    if (static_cast<int>(rewards.size()) >= SignInActivityData::DaysPerLoop) return;
    Framework::CLog::Error("SignInActivityControl: SignInRewards has " + std::to_string(rewards.size()) +
                           " rewards for a loop of 7 days; the days without one show no reward");
}

void SignInActivityControl::StartDayTimer() {
    dayTimer.Start([this] {
        CheckSignIn();
        MsgDispatcher::SendMessage(GlobalEventType::RefreshSignInUI);
    });
}

void SignInActivityControl::OnGamePause(const Framework::EventArgs* args) {
    // A missing, empty or non-bool argument gives null here and is treated like a pause: nothing
    // happens.
    const bool* paused = args && !args->empty() ? args->front().TryGet<bool>() : nullptr;
    if (!paused || *paused) return;
    StartDayTimer();
    CheckSignIn();
    MsgDispatcher::SendMessage(GlobalEventType::RefreshSignInUI);
}

void SignInActivityControl::OnInit() {
    dataManager.Fetch(TypeName, "SignInActivityManager");
    CheckRewardTable(ConfigMgr::Instance().settingConfig.SignInRewards);
    CheckSignIn();
    // The flag keeps a second OnInit without a dispose between from adding the listener twice.
    if (!listening_) {
        MsgDispatcher::AddEventListener(GlobalEventType::GamePause, PauseHandler(this, &SignInActivityControl::OnGamePause));
        listening_ = true;
    }
    // Started here, not at the first resume: a session left open past
    // midnight still counts the new day.
    StartDayTimer();
}

void SignInActivityControl::OnDispose() {
    if (listening_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, PauseHandler(this, &SignInActivityControl::OnGamePause));
    listening_ = false;
    dayTimer.Stop();
    dayTimer.remainingDayTime = -1;
    dataManager.Drop();
}

} // namespace Proj_vemt
