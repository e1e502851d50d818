#include "game/features/rank/RankManager.h"

#include "data/managers/SavedRecord.h"
#include "game/features/rank/RankControl.h"

namespace Proj_vemt {

void RankManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    const auto saved = Framework::ReadSavedRecord<RankData>(*this, text, "RankManager: the saved rank record");
    rankData = saved ? *saved : RankData{};
    loaded = true;
    // The control reads the score and makes the record whole once it knows
    // this manager (at its OnInit, or now when it already does).
    RankControl::I().OnRecordLoaded(*this);
}

void RankManager::OnSave() {
    RankControl::I().WriteScore(rankData);
    SaveLocalData(Framework::Tools::Json::ToJson(rankData));
}

} // namespace Proj_vemt
