#pragma once
// PhoneExitUI — the phone's own exit prompt ("showExitDialog", opened by the
// back key, Escape on the desktop): a message and two buttons, quit and stay.
// It is a screen of our UI module, drawn above the game's windows, so a
// player meets it like any other screen. Ask() opens it and hands the
// player's choice to the answer exactly once; a second Ask while it is open
// only replaces the answer.
#include "platform/phone/PhoneScreen.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>

namespace Platform::UI::Phone {

class PhoneExitUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhoneExitUI)

    using Answer = std::function<void(bool quit)>;

    // Language keys of the message and the two captions.
    static constexpr const char* ContentKey = "PhoneExit_Content";
    static constexpr const char* QuitKey = "PhoneExit_Quit";
    static constexpr const char* StayKey = "PhoneExit_Stay";

    // Opens the prompt; false (and no answer) while the UI module is not up.
    static bool Ask(Answer answer);

    // The two buttons.
    void Choose(bool quit);

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    Answer answer_;
};

inline const bool kPhoneExitUIRegistered = Framework::UIScreenTable::Register<PhoneExitUI>();

} // namespace Platform::UI::Phone
