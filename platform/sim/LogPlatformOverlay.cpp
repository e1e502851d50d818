/*
 * Stands in for the phone's native dialogs by logging each request and running its callback before
 * the method returns. Callers must therefore be ready for the answer while they are still inside
 * their own call. Video and permission results come from the two functions given to the
 * constructor, and the other answers are fixed here. The exit prompt alone goes to a real screen
 * when one can be opened, and its answer may then arrive later.
 */
#include "platform/sim/LogPlatformOverlay.h"

#include "engine/core/Log.h"
#include "platform/phone/PhoneExitUI.h"

namespace Platform {

void LogPlatformOverlay::ShowToast(const std::string& text) { Kelvo::Log::Info("Platform toast: " + text); }

void LogPlatformOverlay::ShowVideo(int flag, std::function<void(bool watched)> done) {
    // The function is asked anew for each video, so a changed state counts from the next one on.
    // With no function set, the video counts as watched.
    const bool watched = videoWatched_ ? videoWatched_() : true;
    Kelvo::Log::Info("Platform video " + std::to_string(flag) + (watched ? ": watched" : ": closed"));
    done(watched);
}

void LogPlatformOverlay::ShowInterstitial(const std::string& placement, std::function<void()> closed) {
    Kelvo::Log::Info("Platform interstitial: " + placement);
    closed();
}

void LogPlatformOverlay::ShowExitDialog(std::function<void(bool quit)> answer) {
    // The callback is passed on without std::move because the fallback below still has to call it
    // when Ask returns false.
    if (UI::Phone::PhoneExitUI::Ask(answer)) return;
    // Before the UI is up there is nothing to draw the prompt on: stay.
    Kelvo::Log::Info("Platform exit dialog: declined, the UI is not up yet");
    answer(false);
}

void LogPlatformOverlay::AskPermission(PermissionPrompt kind, std::function<void(bool allowed)> answer) {
    // As with videos, an unset function means yes, for tracking and notifications alike.
    const bool allowed = permissionAnswer_ ? permissionAnswer_() : true;
    Kelvo::Log::Info(std::string("Platform permission ") + (kind == PermissionPrompt::Tracking ? "tracking" : "notifications") +
                     (allowed ? ": allowed" : ": denied"));
    answer(allowed);
}

void LogPlatformOverlay::OpenPage(PlatformPage page) {
    // This starting value is also the name logged for StoreApp, whose case just breaks, and for a
    // value that matches no case.
    const char* name = "store";
    switch (page) {
    case PlatformPage::StoreRating: name = "store rating"; break;
    case PlatformPage::Feedback: name = "feedback"; break;
    case PlatformPage::StoreApp: break;
    case PlatformPage::PrivacyPolicy: name = "privacy policy"; break;
    case PlatformPage::TermsOfService: name = "terms of service"; break;
    case PlatformPage::ShareSheet: name = "share"; break;
    case PlatformPage::ConsentForm: name = "privacy consent"; break;
    }
    Kelvo::Log::Info(std::string("Platform page: ") + name);
}

// The update is always put off, so the caller carries on with the version it has.
void LogPlatformOverlay::ShowUpdateDialog(const std::string& version, std::function<void(bool update)> answer) {
    Kelvo::Log::Info("Platform update dialog: version " + version + ", later");
    answer(false);
}

void LogPlatformOverlay::ShowAdWidget(int handle, const ScreenRect& panel) {
    Kelvo::Log::Info("Platform ad widget " + std::to_string(handle) + " at " + std::to_string(panel[0]) + "," +
                     std::to_string(panel[1]) + " " + std::to_string(panel[2]) + "x" + std::to_string(panel[3]));
}

void LogPlatformOverlay::RemoveAdWidget(int handle) {
    Kelvo::Log::Info("Platform ad widget " + std::to_string(handle) + " removed");
}

// The account name is not used, and the choice is Close whoever is signed in.
void LogPlatformOverlay::ShowAccountMenu(const std::string&, std::function<void(AccountChoice)> answer) {
    Kelvo::Log::Info("Platform account menu: closed");
    answer(AccountChoice::Close);
}

void LogPlatformOverlay::SetBannerVisible(bool visible, int position) {
    // The position is logged only for a shown banner.
    Kelvo::Log::Info(std::string("Platform banner ") + (visible ? "shown at " + std::to_string(position) : "hidden"));
}

void LogPlatformOverlay::Vibrate(std::int64_t milliseconds, int level) {
    Kelvo::Log::Info("Platform vibrate " + std::to_string(milliseconds) + " ms, level " + std::to_string(level));
}

} // namespace Platform
