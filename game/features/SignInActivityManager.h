#pragma once
// SignInActivityManager — loads and saves the sign-in record under
// "SignInActivityManager". No saved text, or one that does not read, gives
// a new record; a read record is stamped with the running app version.
#include "data/managers/DataManagerBase.h"
#include "game/features/SignInActivityData.h"

namespace Proj_vemt {

class SignInActivityManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "SignInActivityManager"; }
    void OnInit() override { UpdataData(true); }
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override {}

    static SignInActivityData NewRecord();

    SignInActivityData data = NewRecord();
};

} // namespace Proj_vemt
