#pragma once
// NewSkinData — the saved record of one kind of skin: the skin in use and
// the skins owned, in the order they were gained. Saved as
// {"curUseSkinId": ..., "curUnlockSkinIds": [...]} under the manager's key.
#include "data/json/Json.h"

#include <tuple>
#include <vector>

namespace Proj_vemt {

struct NewSkinData {
    int curUseSkinId = 0;
    std::vector<int> curUnlockSkinIds;

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"curUseSkinId", &NewSkinData::curUseSkinId},
                          JsonField{"curUnlockSkinIds", &NewSkinData::curUnlockSkinIds}};
    }
};

struct HeadSkinData : NewSkinData {};
struct HeadFrameSkinData : NewSkinData {};

} // namespace Proj_vemt
