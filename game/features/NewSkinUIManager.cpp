/*
 * Reads the record once at initialisation and writes the whole of it back as JSON text on each
 * save.
 */
#include "game/features/NewSkinUIManager.h"

#include "data/managers/SavedRecord.h"

namespace Proj_vemt {

void NewSkinUIManager::OnInit() {
    const auto saved = Framework::ReadSavedRecord<NewSkinUIData>(*this, ReadLocalData(), "NewSkinUIManager: the saved skin screen record");
    data = saved.value_or(NewSkinUIData{});
}

void NewSkinUIManager::OnSave() { SaveLocalData(Framework::Tools::Json::ToJson(data)); }

} // namespace Proj_vemt
