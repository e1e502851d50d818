#pragma once
// PhoneToastUI — the phone's toast ("showToast"): a short line in a dark
// pill near the bottom of the screen that goes by itself after a while. It
// never takes a touch. A second toast while one shows replaces its text
// and starts its time again.
#include "platform/phone/PhoneScreen.h"
#include "platform/phone/IPlatformOverlay.h"
#include "ui/framework/UIScreenTable.h"

#include <string>

namespace Platform::UI::Phone {

class PhoneToastUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhoneToastUI)

    static constexpr double ShowSeconds = 2.0;

    PhoneToastUI();
    // False while the UI module is not up.
    static bool Show(const std::string& text);
    // The line that tells a page of the phone opened.
    static std::string PageText(PlatformPage page);

public:
    void Refresh() override;

private:
    Kelvo::Routine GoAfterAWhile(int generation);

    std::string text_;
    int generation_ = 0;
};

inline const bool kPhoneToastUIRegistered = Framework::UIScreenTable::Register<PhoneToastUI>();

} // namespace Platform::UI::Phone
