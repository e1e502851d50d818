#pragma once
// Platform::IPlatformOverlay — what a player would see of the phone SDK: its
// toasts, the rewarded video (watched or closed early), interstitials, the
// exit dialog, the permission prompts, the native ad drawn over a game's
// panel, the phone's account menu, the banner and vibration. The simulated platform decides when to
// show them; an overlay only presents them and reports the player's answer.
// The drawn overlay is PhoneOverlay; LogPlatformOverlay answers at once.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

enum class PermissionPrompt { Notifications, Tracking };
// Pages of the phone outside the game: the store's rating page, the feedback
// form, the store's page of the app (to update it), the privacy policy, the
// terms of service, the share sheet and the privacy consent form.
enum class PlatformPage { StoreRating, Feedback, StoreApp, PrivacyPolicy, TermsOfService, ShareSheet, ConsentForm };

// What the player chose in the phone's account menu: closed it, signed in,
// signed out or deleted the account (the last two confirmed).
enum class AccountChoice { Close, SignIn, SignOut, Delete };

// A screen rectangle in pixels: x, y (down from the top), width, height.
using ScreenRect = std::array<int, 4>;

class IPlatformOverlay {
public:
    virtual ~IPlatformOverlay() = default;
    virtual void ShowToast(const std::string& text) = 0;
    // done(true) when the video was watched to the end, false when closed.
    virtual void ShowVideo(int flag, std::function<void(bool watched)> done) = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> closed) = 0;
    // answer(true) when the player chose to quit. The drawn prompt is
    // PhoneExitUI::Ask; an overlay shows it rather than drawing its own.
    virtual void ShowExitDialog(std::function<void(bool quit)> answer) = 0;
    // answer(true) when the player allowed it; an overlay without prompts denies.
    virtual void AskPermission(PermissionPrompt, std::function<void(bool allowed)> answer) { answer(false); }
    virtual void OpenPage(PlatformPage) {}
    // The store has a newer version: answer(true) when the player chose to update.
    virtual void ShowUpdateDialog(const std::string&, std::function<void(bool update)> answer) { answer(false); }
    // The native ad widget with the platform's handle, over a panel's rectangle.
    virtual void ShowAdWidget(int, const ScreenRect&) {}
    virtual void RemoveAdWidget(int) {}
    // The phone's account menu; account "" for a visitor of the phone. An
    // overlay without it answers Close.
    virtual void ShowAccountMenu(const std::string&, std::function<void(AccountChoice)> answer) {
        answer(AccountChoice::Close);
    }
    virtual void SetBannerVisible(bool visible, int position) = 0;
    virtual void Vibrate(std::int64_t milliseconds, int level) = 0;
};

} // namespace Platform
