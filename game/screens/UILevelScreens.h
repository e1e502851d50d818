#pragma once
// UILevelScreens — the level flow's screens on the UI module, by class name
// in the game's screen namespace. The win tip goes through the tip queue so
// its close action is never dropped; a screen that cannot open runs its
// close action at once, so the flow behind it goes on.
#include "game/level/LevelScreens.h"

namespace Proj_vemt {

class UILevelScreens final : public LevelScreens {
public:
    static constexpr const char* UINameSpace = "Proj_vemt.UI.MainMenu";

    void Show(const std::string& uiName, const Framework::EventArgs& args, std::function<void()> closeAction) override;
};

} // namespace Proj_vemt
