#pragma once
// PropManager — loads and saves the prop counters under "PropManager". No
// saved text, or one that does not read, gives the configured starting counts.
#include "data/managers/DataManagerBase.h"
#include "game/level/PropSaveData.h"

namespace Proj_vemt {

class PropManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "PropManager"; }
    void OnInit() override { UpdataData(true); }
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override {}

    static PropSaveData NewRecord();

    PropSaveData saveData = NewRecord();
};

} // namespace Proj_vemt
