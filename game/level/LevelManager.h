#pragma once
// LevelManager — loads and saves the level record under "LevelManager". No
// saved text, or one that does not read, gives a new record with the
// configured starting gold and the clock's time as its last day check.
#include "data/managers/DataManagerBase.h"
#include "game/level/LevelSaveData.h"

namespace Proj_vemt {

class LevelManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "LevelManager"; }
    void OnInit() override;
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override {}

    // A fresh record with the defaults of a new player.
    static LevelSaveData NewRecord();

    LevelSaveData saveData = NewRecord();

private:
    // A saved level outside the table (0, -1, past MaxLevel, a row that
    // cannot be played) is read as the nearest playable one and its text
    // kept aside: it would leave every later start without a level.
    void KeepLevelInTable(const std::string& text);
};

} // namespace Proj_vemt
