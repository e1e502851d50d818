#pragma once
// RankManager — loads and saves the rank record under "RankManager". No
// saved text, or one that does not read, gives a new record (the initial
// rank, no score, today's window).
#include "data/managers/DataManagerBase.h"
#include "game/features/rank/RankData.h"

namespace Proj_vemt {

class RankManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "RankManager"; }
    void OnInit() override { UpdataData(true); }
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override {}

    RankData rankData;
    bool loaded = false;
};

} // namespace Proj_vemt
