/*
 * Turns stored text into the level record held in memory and writes that record back as JSON.
 * UpdateDataCallBack replaces the whole record, then checks a saved level and row against the
 * config tables. Both a new record and that check read ConfigMgr, so its settings and tables need
 * to be loaded first.
 */
#include "game/level/LevelManager.h"

#include "framework/log/CLog.h"
#include "framework/time/TimeModule.h"
#include "data/managers/SavedRecord.h"
#include "game/config/ConfigMgr.h"
#include "game/level/LevelControl.h"

#include <algorithm>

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
    if (saved) KeepLevelInTable(text);
}

void LevelManager::KeepLevelInTable(const std::string& text) {
    const int level = std::clamp(saveData.level, 1, LevelControl::MaxLevel);
    int row = saveData.configLevel;
    // A clamped level gets its row worked out again even if the saved row is playable: level 0
    // with row 7 becomes level 1 with the row of level 1.
    if (level != saveData.level || !ConfigMgr::Instance().IsLevelPlayable(row)) row = LevelControl::ConfigIdOfLevel(level);
    if (level == saveData.level && row == saveData.configLevel) return;
    // Built before the two fields are overwritten, because it quotes the old values.
    const std::string problem = "LevelManager: the saved level " + std::to_string(saveData.level) + " (row " +
                                std::to_string(saveData.configLevel) + ") is outside the table, read as level " +
                                std::to_string(level) + " (row " + std::to_string(row) + ")";
    Framework::CLog::Error(problem);
    KeepLocalDataAside(text, problem);
    saveData.level = level;
    saveData.configLevel = row;
}

void LevelManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(saveData)); }

} // namespace Proj_vemt
