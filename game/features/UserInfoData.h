#pragma once
// UserInfoData — the user-info record of "UserInfoManager", saved as JSON
// with the field names as keys in this order.
#include "data/json/Json.h"

#include <string>
#include <tuple>

namespace Proj_vemt {

struct UserInfoData {
    std::string UserNameId;   // the language-table key of the user's name
    bool FirstRandom = true;  // the next roll is the free first one
    std::string updateUserFlag;

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"UserNameId", &UserInfoData::UserNameId},
                          JsonField{"FirstRandom", &UserInfoData::FirstRandom},
                          JsonField{"updateUserFlag", &UserInfoData::updateUserFlag}};
    }
};

} // namespace Proj_vemt
