/*
 * Loads the user record from saved text or makes a new one, and writes it back as JSON.
 */
#include "game/features/UserInfoManager.h"

#include "data/managers/SavedRecord.h"
#include "game/config/ConfigMgr.h"
#include "game/features/AppVersion.h"
#include "game/features/NameRoll.h"

namespace Proj_vemt {

UserInfoData UserInfoManager::NewRecord() {
    UserInfoData record;
    // When no id can be drawn, UserInfoControl::GetUserName tries again once it finds no text for
    // the stored one.
    record.UserNameId = NameRoll::DrawNameId(ConfigMgr::Instance().settingConfig.NameIdRange).value_or("");
    record.updateUserFlag = AppVersion::Name();
    return record;
}

void UserInfoManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    const auto saved = Framework::ReadSavedRecord<UserInfoData>(*this, text, "UserInfoManager: the saved user record");
    // The member initialiser has already called NewRecord, so without a saved record this second
    // draw replaces the first.
    data = saved ? *saved : NewRecord();
    data.updateUserFlag = AppVersion::Name();
}

void UserInfoManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(data)); }

} // namespace Proj_vemt
