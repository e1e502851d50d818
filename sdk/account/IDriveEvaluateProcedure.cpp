/*
 * Maps the online rating value to a style and runs one star choice through to its reward.
 * BeginDriveEvaluate sets the star threshold before the subclass opens its window, and
 * OnDriveEvaluateChoice compares the choice with it. A choice that reaches it opens the store
 * rating and starts the delayed SendReward.
 */
#include "sdk/account/IDriveEvaluateProcedure.h"

#include "framework/update/UpdateManagerHost.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/report/ReportManager.h"

namespace ZelSDK {

EvaluateStyle EvaluateStyleOf(const std::string& value) {
    if (value == "0") return EvaluateStyle::Close;
    if (value == "1") return EvaluateStyle::old;
    if (value == "2.1") return EvaluateStyle::new2Point1;
    if (value == "2.4") return EvaluateStyle::new2Point4;
    if (value == "2.51") return EvaluateStyle::new2Point51;
    if (value == "3.4") return EvaluateStyle::new3Point4;
    if (value == "3.5") return EvaluateStyle::new3Point5;
    return EvaluateStyle::new2Point5;
}

void IDriveEvaluateProcedure::BeginDriveEvaluate(const std::string& value) {
    // Any other value leaves style and rewardStars as they were, initially new3Point4 and 4.
    if (value == "3.4") {
        style = EvaluateStyle::new3Point4;
        rewardStars = 4;
    } else if (value == "3.5") {
        style = EvaluateStyle::new3Point5;
        rewardStars = 5;
    }
    OpenDirveEvaluateUI();
}

void IDriveEvaluateProcedure::OnDriveEvaluateChoice(int stars) {
    if (isChosen) return;
    isChosen = true;
    if (ReportManager* reports = ReportManager::Instance()) reports->ReportEvent("jilihaoping", std::to_string(stars) + "X", 0);
    // With rewardStars at 5, a choice of 4 skips the store page and the reward, but the window
    // still closes and the choice is saved.
    if (stars >= rewardStars) {
        if (AppUserManager* users = AppUserManager::Instance()) users->ShowEvaluate();
        Framework::UpdateManagerHost::Install().StartRoutine(SendRewardLater());
    }
    CloseDirveEvaluateUI();
    Framework::GlobalData::SetIsShowEvaluate(1);
    Framework::UserDataPrefs::OnSave();
}

Kelvo::Routine IDriveEvaluateProcedure::SendRewardLater() {
    co_await Kelvo::WaitForSecondsRealtime(5.0);
    SendReward();
}

} // namespace ZelSDK
