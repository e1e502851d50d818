#pragma once
// Platform::UI::Phone::PhoneOverlay — the simulated phone drawn by our UI:
// toasts, the rewarded video, interstitials, the exit dialog, the
// permission prompts, the native ad over a game's panel and the account
// menu are phone screens a player meets and answers. Before
// the UI module is up nothing can be drawn: the fallback overlay answers.
#include "platform/phone/IPlatformOverlay.h"

#include <functional>
#include <memory>

namespace Platform::UI::Phone {

class PhoneOverlay final : public IPlatformOverlay {
public:
    // videoSeconds: the rewarded video's countdown, read at each show.
    PhoneOverlay(std::unique_ptr<IPlatformOverlay> fallback, std::function<double()> videoSeconds);

    void ShowToast(const std::string& text) override;
    void ShowVideo(int flag, std::function<void(bool watched)> done) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
    void ShowExitDialog(std::function<void(bool quit)> answer) override;
    void AskPermission(PermissionPrompt kind, std::function<void(bool allowed)> answer) override;
    // The page itself is outside the game: a toast says it opened.
    void OpenPage(PlatformPage page) override;
    void ShowUpdateDialog(const std::string& version, std::function<void(bool update)> answer) override;
    void ShowAdWidget(int handle, const ScreenRect& panel) override;
    void RemoveAdWidget(int handle) override;
    void ShowAccountMenu(const std::string& account, std::function<void(AccountChoice)> answer) override;
    void SetBannerVisible(bool visible, int position) override;
    void Vibrate(std::int64_t milliseconds, int level) override;

private:
    std::unique_ptr<IPlatformOverlay> fallback_;
    std::function<double()> videoSeconds_;
};

} // namespace Platform::UI::Phone
