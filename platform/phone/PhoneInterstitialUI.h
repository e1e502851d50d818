#pragma once
// PhoneInterstitialUI — the phone's full-screen ad between two moments of
// play ("showInterstitialStatic"): the ad's title, a placeholder picture
// and a close button. Closing it, by the button or any other road, tells
// the platform once.
#include "platform/phone/PhoneScreen.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>
#include <string>

namespace Platform::UI::Phone {

class PhoneInterstitialUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhoneInterstitialUI)

    static constexpr const char* TitleKey = "PhoneInterstitial_Title";
    static constexpr const char* CloseKey = "PhoneAd_Close";

    PhoneInterstitialUI();
    // False (and no answer) while the UI is not up.
    static bool Show(const std::string& placement, std::function<void()> closed);

    void Close() { CloseOnce(); }

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    std::function<void()> closed_;
};

inline const bool kPhoneInterstitialUIRegistered = Framework::UIScreenTable::Register<PhoneInterstitialUI>();

} // namespace Platform::UI::Phone
