#pragma once
// PhoneAdWidgetUI — the native ad the phone draws over a game's panel
// ("showAdsStatic"): a card with the "Sponsored" badge, a picture, a title
// and an action, laid over the panel's screen rectangle. One widget at a
// time; a new handle takes the card over, and removing another handle
// leaves it alone.
#include "platform/phone/PhoneScreen.h"
#include "platform/phone/IPlatformOverlay.h"
#include "ui/framework/UIScreenTable.h"

namespace Platform::UI::Phone {

class PhoneAdWidgetUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhoneAdWidgetUI)

    static constexpr const char* SponsoredKey = "PhoneAd_Sponsored";
    static constexpr const char* TitleKey = "PhoneAd_Title";
    static constexpr const char* ActionKey = "PhoneAd_Action";

    PhoneAdWidgetUI();
    // False while the UI is not up. panel: x, y (down from the top), width, height in pixels.
    static bool Show(int handle, const ScreenRect& panel);
    static void Remove(int handle);

    int handle() const { return handle_; }

public:
    void Refresh() override;

private:
    // Lays the card over the panel's rectangle, in the canvas's units.
    void Place();

    int handle_ = -1;
    ScreenRect panel_{};
};

inline const bool kPhoneAdWidgetUIRegistered = Framework::UIScreenTable::Register<PhoneAdWidgetUI>();

} // namespace Platform::UI::Phone
