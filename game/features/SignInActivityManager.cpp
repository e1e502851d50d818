/*
 * Turns saved text into a record the sign-in rules can index directly: read or made new, stamped,
 * then normalised to seven day states. Saving writes it back as JSON.
 */
#include "game/features/SignInActivityManager.h"

#include "data/managers/SavedRecord.h"
#include "game/features/AppVersion.h"
#include "game/features/SignInLoop.h"

namespace Proj_vemt {

SignInActivityData SignInActivityManager::NewRecord() {
    SignInActivityData record;
    record.updateUserFlag = AppVersion::Name();
    return record;
}

void SignInActivityManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    const auto saved = Framework::ReadSavedRecord<SignInActivityData>(*this, text, "SignInActivityManager: the saved sign-in record");
    data = saved ? *saved : NewRecord();
    data.updateUserFlag = AppVersion::Name();
    // Comes last so that it also covers a list read with another length.
    SignInLoop::Normalise(data);
}

void SignInActivityManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(data)); }

} // namespace Proj_vemt
