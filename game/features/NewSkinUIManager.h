#pragma once
// NewSkinUIManager — loads and saves the skin screen's record under
// "NewSkinUIManager"; nothing saved or unreadable gives a zero record.
#include "data/managers/DataManagerBase.h"
#include "game/features/NewSkinUIData.h"

namespace Proj_vemt {

class NewSkinUIManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "NewSkinUIManager"; }
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    NewSkinUIData data;
};

} // namespace Proj_vemt
