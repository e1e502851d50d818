/*
 * Shows an ad and reports its end through CloseAction, so the button only has to start the close.
 */
#include "platform/phone/PhoneInterstitialUI.h"

namespace Platform::UI::Phone {

PhoneInterstitialUI::PhoneInterstitialUI() {
    CloseAction = [this] {
        auto closed = std::move(closed_);
        // A moved-from std::function has an unspecified value; clearing it keeps a second close
        // silent.
        closed_ = nullptr;
        if (closed) closed();
    };
}

bool PhoneInterstitialUI::Show(const std::string&, std::function<void()> closed) {
    auto ad = Open<PhoneInterstitialUI>();
    if (!ad) return false;
    // An ad already showing answers its own close; this one rides on it.
    auto earlier = std::move(ad->closed_);
    // Show A, then B while A is open: one close calls A, then B. On a first show earlier is empty
    // and skipped.
    ad->closed_ = [earlier = std::move(earlier), closed = std::move(closed)] {
        if (earlier) earlier();
        if (closed) closed();
    };
    return true;
}

void PhoneInterstitialUI::SetUp() { OnClick("btnClose", [this] { Close(); }); }

void PhoneInterstitialUI::Refresh() {
    Caption("txtTitle", Text(TitleKey));
    Caption("txtClose", Text(CloseKey));
}

} // namespace Platform::UI::Phone
