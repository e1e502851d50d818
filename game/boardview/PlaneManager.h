#pragma once
// PlaneManager — loads and saves the board's record under "PlaneManager".
// No saved text, or one that does not read, gives a new record.
#include "data/managers/DataManagerBase.h"
#include "game/boardview/PlaneData.h"

namespace Proj_vemt {

class PlaneManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "PlaneManager"; }
    void OnInit() override { UpdataData(true); }
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override {}

    PlaneData saveData;
};

} // namespace Proj_vemt
