/*
 * Loads and saves the prop counters, replacing the whole record on each load with either the saved
 * one or a new one built from the settings.
 */
#include "game/level/PropManager.h"

#include "data/managers/SavedRecord.h"
#include "game/config/ConfigMgr.h"

namespace Proj_vemt {

PropSaveData PropManager::NewRecord() {
    // Read on each call, so the settings must be loaded before a manager is constructed.
    const SettingConfig& setting = ConfigMgr::Instance().settingConfig;
    PropSaveData record;
    record.resortPropNum = setting.InitResortPropCount;
    record.matchPropNum = setting.InitMatchPropCount;
    return record;
}

void PropManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    const auto saved = Framework::ReadSavedRecord<PropSaveData>(*this, text, "PropManager: the saved prop record");
    saveData = saved ? *saved : NewRecord();
}

void PropManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(saveData)); }

} // namespace Proj_vemt
