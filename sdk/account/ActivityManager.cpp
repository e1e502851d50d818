/*
 * Overwrites both progress numbers of the activity held by EnterActivity; its three texts stay as
 * entered.
 */
#include "sdk/account/ActivityManager.h"

#include "framework/log/CLog.h"

namespace ZelSDK {

void ActivityManager::ChangeProgress(int progress1, int progress2) {
    if (!current_) {
        Framework::CLog::Log("Activity:请先进入某个活动");
        return;
    }
    current_->progress1 = progress1;
    current_->progress2 = progress2;
}

} // namespace ZelSDK
