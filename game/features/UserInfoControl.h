#pragma once
// UserInfoControl — the player's display name: a localised text picked at
// random from the NameIdRange ids of the language table, so it reads right
// in every language. The first roll is free, every further roll costs
// RandomNameCost gold; without the gold the tip screen says so and nothing
// changes. A new name sends "UserNameChange".
//
// Its per-frame step also serves the debug keys (DebugKeys): V grants
// reward 2001, F, G, H, J and K open the fail, settle, revive, tip and
// process-reward screens.
#include "framework/logic/ControlBase.h"
#include "game/features/PooledManager.h"
#include "game/features/UserInfoManager.h"
#include "game/level/LevelScreens.h"

#include <string>

namespace Proj_vemt {

class UserInfoControl : public Framework::ControlBase<UserInfoControl> {
public:
    static constexpr const char* TypeName = "UserInfoControl";
    static constexpr int debugRewardId = 2001;

    // Where the tip and the debug screens open (not owned); null falls back
    // to the default screens the start-up wiring gives (the UI module's).
    void SetScreens(LevelScreens* screens) { screens_ = screens; }
    void SetDefaultScreens(LevelScreens* screens) { defaultScreens_ = screens; }

    // The display name; a stored id without text in the current language is
    // replaced by a new draw (no event, no report).
    std::string GetUserName();
    void RandomUserName();
    // Stores the id, reports the name use and sends "UserNameChange".
    void SetUserNameID(const std::string& id);

    const std::string& UserNameId() const { return Record().UserNameId; }
    bool FirstRandom() const { return Record().FirstRandom; }
    void SetFirstRandom(bool first) { Record().FirstRandom = first; }

    // ---- control -----------------------------------------------------------------
    void OnInit() override;
    void Updata(float, float) override;
    void OnDispose() override;

private:
    friend class Framework::ControlBase<UserInfoControl>;
    UserInfoControl() = default;

    UserInfoData& Record() const { return dataManager.Get().data; }
    void RollNewId();
    void ServeDebugKeys();
    // Opens a screen on the screens in use; logged when there are none.
    void Open(const char* uiName, const Framework::EventArgs& args);

    mutable PooledManager<UserInfoManager> dataManager;
    LevelScreens* screens_ = nullptr;
    LevelScreens* defaultScreens_ = nullptr;
};

} // namespace Proj_vemt
