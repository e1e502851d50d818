#pragma once
// GanmeName::TestDataManager — the template's sample data manager: it saves
// its own name as its data and logs each step. No pool registers it.
#include "data/managers/DataManagerBase.h"

#include <string>

namespace GanmeName {

class TestDataManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "TestDataManager"; }
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override;

    std::string str = "TestDataManager";
};

} // namespace GanmeName
