#pragma once
// Platform::LogPlatformOverlay — an overlay that only writes log lines and
// answers at once: a video is watched or closed and a permission allowed or
// denied as the platform state says, an interstitial and the account menu close. The exit dialog is drawn (PhoneExitUI) once the UI
// module is up, and declined before.
#include "platform/phone/IPlatformOverlay.h"

namespace Platform {

class LogPlatformOverlay final : public IPlatformOverlay {
public:
    LogPlatformOverlay(std::function<bool()> videoWatched, std::function<bool()> permissionAnswer)
        : videoWatched_(std::move(videoWatched)), permissionAnswer_(std::move(permissionAnswer)) {}

    void ShowToast(const std::string& text) override;
    void ShowVideo(int flag, std::function<void(bool watched)> done) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
    void ShowExitDialog(std::function<void(bool quit)> answer) override;
    void AskPermission(PermissionPrompt kind, std::function<void(bool allowed)> answer) override;
    void OpenPage(PlatformPage page) override;
    void ShowUpdateDialog(const std::string& version, std::function<void(bool update)> answer) override;
    void ShowAdWidget(int handle, const ScreenRect& panel) override;
    void RemoveAdWidget(int handle) override;
    void ShowAccountMenu(const std::string& account, std::function<void(AccountChoice)> answer) override;
    void SetBannerVisible(bool visible, int position) override;
    void Vibrate(std::int64_t milliseconds, int level) override;

private:
    std::function<bool()> videoWatched_;
    std::function<bool()> permissionAnswer_;
};

} // namespace Platform
