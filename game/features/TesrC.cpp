/*
 * Polls two test keys on each update and acts on them at once. The gate in front of them reads
 * gmUnlocked, which the GMWindowShow listener sets, so that message opens the keys in a release
 * build.
 */
#include "game/features/TesrC.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/framework/UIModule.h"

namespace Proj_vemt {

void TesrC::OnInit() {
    Framework::CLog::Log("TesrC->OnInit");
    Kelvo::Log::Info("开始计时器");
    Framework::MsgDispatcher::AddEventListener(Framework::GlobalEventType::GMWindowShow, {this, &TesrC::OnGMWindowShow});
}

void TesrC::Updata(float, float) {
    // A player's game has no test keys.
    if (Framework::GlobalData::IsReleaseVersion() && !gmUnlocked) return;
    using Kelvo::Input;
    using Kelvo::KeyCode;
    // Any non-zero scale goes to 0 and comes back as 1, so a game running at 2 resumes at 1.
    if (Input::GetKeyDown(KeyCode::P)) Kelvo::Time::setTimeScale(ToggledTimeScale(Kelvo::Time::timeScale()));
    if (Input::GetKeyDown(KeyCode::L)) {
        // Without a UI module the key does nothing.
        if (auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>()) ui->Open(GMScreenNameSpace, GMScreen);
    }
}

void TesrC::OnDispose() {
    Framework::CLog::Log("TesrC->OnDispose");
    // Names the same object and method as the registration in OnInit.
    Framework::MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::GMWindowShow, {this, &TesrC::OnGMWindowShow});
}

} // namespace Proj_vemt
