#pragma once
// ChallengeModeManager — loads and saves the challenge record under
// "ChallengeModeManager". No saved text, or one that does not read, gives a
// new record; a record read back is stamped with the app's version.
#include "data/managers/DataManagerBase.h"
#include "game/features/challenge/ChallengeModeData.h"

namespace Proj_vemt {

class ChallengeModeManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "ChallengeModeManager"; }
    void OnInit() override { UpdataData(true); }
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override {}

    static ChallengeModeData NewRecord();

    ChallengeModeData saveData = NewRecord();
};

} // namespace Proj_vemt
