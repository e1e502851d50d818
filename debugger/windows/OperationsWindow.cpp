/*
 * Draws a button that switches off ads and turns on video skipping, unless the build is a release
 * one.
 */
#include "debugger/windows/OperationsWindow.h"

#include "framework/log/CLog.h"
#include "data/userdata/GlobalData.h"
#include "debugger/gui/DebugGui.h"
#include "sdk/ads/AdsManager.h"

namespace Debugger {

bool OperationsWindow::RemoveAds() {
    if (Framework::GlobalData::IsReleaseVersion()) {
        Framework::CLog::Log("只有测试包才能去广告");
        return false;
    }
    // Without an ads manager this step is skipped, and the call still sets the video flag and
    // returns true.
    if (auto* ads = ZelSDK::AdsManager::Instance()) ads->SetRemoveAds_M();
    Framework::GlobalData::SetJumpVideo(true);
    Framework::CLog::Log("去广告成功");
    return true;
}

void OperationsWindow::DrawContent() {
    Gui::Label("<b>Operations</b>");
    Gui::BeginBox();
    if (Gui::Button("测试包去广告", -1, 100)) RemoveAds();
    Gui::EndBox();
}

} // namespace Debugger
