/*
 * Routes the platform's requests to drawn screens, with a second overlay behind them. Most calls
 * try a screen first and pass the request on when it returns false; the exit dialog, banner and
 * vibration go straight to the fallback. Callbacks are handed to the screens as copies, so the
 * original is still there to move into the fallback. That relies on a screen that returns false
 * not having called its answer.
 */
#include "platform/phone/PhoneOverlay.h"

#include "platform/phone/PhoneAccountUI.h"
#include "platform/phone/PhoneAdWidgetUI.h"
#include "platform/phone/PhoneExitUI.h"
#include "platform/phone/PhoneInterstitialUI.h"
#include "platform/phone/PhonePermissionUI.h"
#include "platform/phone/PhoneToastUI.h"
#include "platform/phone/PhoneUpdateUI.h"
#include "platform/phone/PhoneVideoUI.h"

namespace Platform::UI::Phone {

// The fallback must not be null, as it is used without a check; videoSeconds may be empty.
PhoneOverlay::PhoneOverlay(std::unique_ptr<IPlatformOverlay> fallback, std::function<double()> videoSeconds)
    : fallback_(std::move(fallback)), videoSeconds_(std::move(videoSeconds)) {}

void PhoneOverlay::ShowToast(const std::string& text) {
    if (!PhoneToastUI::Show(text)) fallback_->ShowToast(text);
}

void PhoneOverlay::ShowVideo(int flag, std::function<void(bool watched)> done) {
    // The length is asked for at each call, so a changed setting counts from the next video;
    // without a source it is 5 seconds.
    if (!PhoneVideoUI::Play(videoSeconds_ ? videoSeconds_() : 5.0, done)) fallback_->ShowVideo(flag, std::move(done));
}

void PhoneOverlay::ShowInterstitial(const std::string& placement, std::function<void()> closed) {
    if (!PhoneInterstitialUI::Show(placement, closed)) fallback_->ShowInterstitial(placement, std::move(closed));
}

void PhoneOverlay::ShowExitDialog(std::function<void(bool quit)> answer) { fallback_->ShowExitDialog(std::move(answer)); }

void PhoneOverlay::AskPermission(PermissionPrompt kind, std::function<void(bool allowed)> answer) {
    if (!PhonePermissionUI::Ask(kind, answer)) fallback_->AskPermission(kind, std::move(answer));
}

void PhoneOverlay::OpenPage(PlatformPage page) {
    // Both run here: the fallback gets the page whether or not the toast can be drawn.
    fallback_->OpenPage(page);
    PhoneToastUI::Show(PhoneToastUI::PageText(page));
}

void PhoneOverlay::ShowUpdateDialog(const std::string& version, std::function<void(bool update)> answer) {
    if (!PhoneUpdateUI::Ask(version, answer)) fallback_->ShowUpdateDialog(version, std::move(answer));
}


void PhoneOverlay::ShowAdWidget(int handle, const ScreenRect& panel) {
    if (!PhoneAdWidgetUI::Show(handle, panel)) fallback_->ShowAdWidget(handle, panel);
}

void PhoneOverlay::RemoveAdWidget(int handle) {
    PhoneAdWidgetUI::Remove(handle);
    // The widget may have gone to the fallback while the UI was not up, so both sides are told.
    fallback_->RemoveAdWidget(handle);
}

void PhoneOverlay::ShowAccountMenu(const std::string& account, std::function<void(AccountChoice)> answer) {
    if (!PhoneAccountUI::Ask(account, answer)) fallback_->ShowAccountMenu(account, std::move(answer));
}

void PhoneOverlay::SetBannerVisible(bool visible, int position) { fallback_->SetBannerVisible(visible, position); }
void PhoneOverlay::Vibrate(std::int64_t milliseconds, int level) { fallback_->Vibrate(milliseconds, level); }

} // namespace Platform::UI::Phone
