#include "game/level/PropManager.h"

#include "app/framework/log/CLog.h"
#include "game/config/ConfigMgr.h"

#include <stdexcept>

namespace Proj_vemt {

PropSaveData PropManager::NewRecord() {
    const SettingConfig& setting = ConfigMgr::Instance().settingConfig;
    PropSaveData record;
    record.resortPropNum = setting.InitResortPropCount;
    record.matchPropNum = setting.InitMatchPropCount;
    return record;
}

void PropManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    bool unreadable = false;
    std::optional<PropSaveData> saved;
    try {
        saved = Framework::Tools::Json::ToObject<PropSaveData>(text);
    } catch (const std::invalid_argument& error) {
        unreadable = true;
        Framework::CLog::Error(std::string("PropManager: the saved prop record does not read, starting anew: ") +
                               error.what());
    }
    if (!saved && !unreadable && !text.empty()) Framework::CLog::Error("PropManager: the saved prop record is not JSON, starting anew");
    saveData = saved ? *saved : NewRecord();
}

void PropManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(saveData)); }

} // namespace Proj_vemt
