#pragma once
// UserInfoManager — loads and saves the user-info record under
// "UserInfoManager". A new record already holds a drawn name, so the name
// shows before any roll; a read record is stamped with the app version.
#include "data/managers/DataManagerBase.h"
#include "game/features/UserInfoData.h"

namespace Proj_vemt {

class UserInfoManager : public Framework::DataManagerBase {
public:
    std::string DataKey() const override { return "UserInfoManager"; }
    void OnInit() override { UpdataData(true); }
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override {}

    static UserInfoData NewRecord();

    UserInfoData data = NewRecord();
};

} // namespace Proj_vemt
