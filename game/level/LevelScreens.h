#pragma once
// LevelScreens — how the level flow opens the game's screens: by class name
// with the screen's argument array, like the UI module does. The screens
// layer installs one (LevelControl::SetScreens); tests install a recorder.
#include "framework/core/AnyValue.h"

#include <functional>
#include <string>

namespace Proj_vemt {

class LevelScreens {
public:
    static constexpr const char* GuideUI = "GuideUI";
    static constexpr const char* TipUI = "TipUI";
    static constexpr const char* SettleUI = "SettleUI";
    static constexpr const char* ReviveUI = "ReviveUI";

    virtual ~LevelScreens() = default;
    // Opens the screen; `closeAction`, when given, must run once when it closes.
    virtual void Show(const std::string& uiName, const Framework::EventArgs& args,
                      std::function<void()> closeAction) = 0;
};

} // namespace Proj_vemt
