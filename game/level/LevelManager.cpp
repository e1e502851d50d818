#include "game/level/LevelManager.h"

#include "app/framework/log/CLog.h"
#include "app/framework/time/TimeModule.h"
#include "game/config/ConfigMgr.h"

#include <stdexcept>

namespace Proj_vemt {

void LevelManager::OnInit() { UpdataData(true); }

LevelSaveData LevelManager::NewRecord() {
    LevelSaveData record;
    record.goldNum = ConfigMgr::Instance().settingConfig.InitGoldCount;
    record.lastPlayTime = Framework::TimeModule::GetNowTimeLong();
    return record;
}

void LevelManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    bool unreadable = false;
    std::optional<LevelSaveData> saved;
    try {
        saved = Framework::Tools::Json::ToObject<LevelSaveData>(text);
    } catch (const std::invalid_argument& error) {
        unreadable = true;
        Framework::CLog::Error(std::string("LevelManager: the saved level record does not read, starting anew: ") +
                               error.what());
    }
    if (!saved && !unreadable && !text.empty())
        Framework::CLog::Error("LevelManager: the saved level record is not JSON, starting anew");
    saveData = saved ? *saved : NewRecord();
    if (saveData.level < 0) saveData.level = 0;
}

void LevelManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(saveData)); }

} // namespace Proj_vemt
