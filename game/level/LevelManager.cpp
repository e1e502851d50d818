#include "game/level/LevelManager.h"

#include "app/framework/time/TimeModule.h"
#include "data/managers/SavedRecord.h"
#include "game/config/ConfigMgr.h"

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
    const auto saved = Framework::ReadSavedRecord<LevelSaveData>(*this, text, "LevelManager: the saved level record");
    saveData = saved ? *saved : NewRecord();
    if (saveData.level < 0) saveData.level = 0;
}

void LevelManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(saveData)); }

} // namespace Proj_vemt
