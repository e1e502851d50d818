/*
 * Turns the saved text into the board record and back; text that yields no record replaces the
 * current one with a default PlaneData.
 */
#include "game/boardview/PlaneManager.h"

#include "data/managers/SavedRecord.h"

namespace Proj_vemt {

void PlaneManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    const auto saved = Framework::ReadSavedRecord<PlaneData>(*this, text, "PlaneManager: the saved board record");
    saveData = saved ? *saved : PlaneData{};
}

void PlaneManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(saveData)); }

} // namespace Proj_vemt
