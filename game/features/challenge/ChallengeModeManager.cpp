/*
 * Turns saved text into the challenge record and back, and stamps every record it loads or makes
 * with the running app's version.
 */
#include "game/features/challenge/ChallengeModeManager.h"

#include "data/managers/SavedRecord.h"
#include "sdk/bridge/AppInfoManager.h"

namespace Proj_vemt {

namespace {
std::string VersionName() {
    auto* info = ZelSDK::AppInfoManager::Instance();
    // Without app info the stamp is an empty string, the same as the field's default.
    return info ? info->GetVersionName() : std::string();
}
} // namespace

ChallengeModeData ChallengeModeManager::NewRecord() {
    ChallengeModeData record;
    record.updateUserFlag = VersionName();
    return record;
}

void ChallengeModeManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    const auto saved = Framework::ReadSavedRecord<ChallengeModeData>(*this, text, "ChallengeModeManager: the saved challenge record");
    if (!saved) {
        saveData = NewRecord();
        return;
    }
    saveData = *saved;
    // Overwrites the saved stamp, so the field does not tell which version created the record.
    saveData.updateUserFlag = VersionName();
}

void ChallengeModeManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(saveData)); }

} // namespace Proj_vemt
