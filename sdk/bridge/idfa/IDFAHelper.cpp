/*
 * Combines the platform's tracking answer with two stored marks, tracking opened and reward taken,
 * into one IDFAState held for the whole process. RefreshIDFAState recomputes it, and both the
 * entry check and the panel go through that. ClickOpenIDFA and MarkIDFAOpened act on the state of
 * the last refresh, so one has to come before them.
 */
#include "sdk/bridge/idfa/IDFAHelper.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/ReportHooks.h"
#include "sdk/bridge/SDKExtension.h"

namespace ZelSDK::IDFA {
namespace {

using Framework::CLog;
using Framework::GlobalData;

struct State {
    IDFAState iDFAState = IDFAState::NoIDFA;
    bool isEntryOpen = false;
};

State& state() {
    static State held;
    return held;
}

// 1 allowed, 2 denied, -1 undecided; 0 on a platform without tracking.
int TrackState() {
    AppInfoManager* info = AppInfoManager::Instance();
    return info ? info->GetATTrackStateStatic() : 0;
}

// Every event of the offer is the only-once "IDFAreward", labelled by step and game.
void Event(const char* word) {
    ReportHooks::OnEventOnlyOnce("IDFAreward", std::string(word) + "_" + Framework::AppSetting::DodeZazuName());
}

} // namespace

std::string ToString(IDFAState value) {
    switch (value) {
    case IDFAState::NoIDFA: return "NoIDFA";
    case IDFAState::NoOpenIDFA: return "NoOpenIDFA";
    case IDFAState::NoReceiveAward: return "NoReceiveAward";
    case IDFAState::ReceiveAward: return "ReceiveAward";
    }
    return std::to_string(static_cast<int>(value));
}

IDFAState IDFAHelper::iDFAState() { return state().iDFAState; }
bool IDFAHelper::isEntryOpen() { return state().isEntryOpen; }
void IDFAHelper::Reset() { state() = State{}; }

IDFAState IDFAHelper::RefreshIDFAState() {
    State& held = state();
    const int track = TrackState();
    // Leaves before either stored mark is read or changed, so a denial gives NoIDFA even when the
    // reward was taken earlier.
    if (track == 2) return held.iDFAState = IDFAState::NoIDFA;
    if (track == 1) {
        Event("Open");
        GlobalData::SetIDFAIsOpen(1);
        held.iDFAState = GlobalData::IDFAReceiveAward() != 0 ? IDFAState::ReceiveAward : IDFAState::NoReceiveAward;
    } else {
        // The mark has to be read before it is cleared below: it makes "Close" follow only a state
        // that had been open. With the mark at 1 and an answer of -1, this refresh raises the
        // event and sets 0, and the next one stays quiet.
        if (GlobalData::IDFAIsOpen() == 1) Event("Close");
        held.iDFAState = IDFAState::NoOpenIDFA;
        GlobalData::SetIDFAIsOpen(0);
    }
    // Matters for the branch above: a player who took the reward and is now undecided reads as
    // ReceiveAward, not NoOpenIDFA.
    if (GlobalData::IDFAReceiveAward() == 1) held.iDFAState = IDFAState::ReceiveAward;
    return held.iDFAState;
}

bool IDFAHelper::RefreshIDFAEnterState() {
    TrackState(); // asked as the platform expects; the refresh below reads it again
    const bool open = SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
    AppInfoManager* info = AppInfoManager::Instance();
    const bool wanted =
        info && info->GetOnlineConfigParams("IDFA_Game_" + Framework::AppSetting::DodeZazuName()) == "1";
    // Refreshed before the conditions are tested, so the held state is current even when the entry
    // stays hidden.
    const IDFAState current = RefreshIDFAState();
    if (wanted && open) {
        CLog::SDKLog("IDFA:iDFAState=" + ToString(current));
        return state().isEntryOpen = current == IDFAState::NoOpenIDFA || current == IDFAState::NoReceiveAward;
    }
    CLog::SDKLog(wanted ? "IDFA:审核状态，不开启入口" : "IDFA:在线参数配置错误");
    return false;
}

void IDFAHelper::ClickIDFAEnterBtn() { Event("Show"); }

void IDFAHelper::ClickOpenIDFA() {
    if (state().iDFAState != IDFAState::NoOpenIDFA) return;
    Event("Click");
    AppInfoManager* info = AppInfoManager::Instance();
    if (!info) return;
    // Asked anew because NoOpenIDFA does not tell -1 from the other undecided answers, such as 0.
    if (TrackState() == -1) info->ShowAllowedUserATTrackStatic();
    else info->ShowPreferences();
}

// Does not test for an earlier reward; IDFATarn::Receive does so before calling. The mark is saved
// before the held state changes.
void IDFAHelper::ReceiveAward() {
    GlobalData::SetIDFAReceiveAward(1);
    Framework::UserDataPrefs::OnSave();
    state().iDFAState = IDFAState::ReceiveAward;
}

void IDFAHelper::MarkIDFAOpened() {
    if (state().iDFAState == IDFAState::NoReceiveAward) GlobalData::SetIDFAIsOpen(1);
}

} // namespace ZelSDK::IDFA
