#pragma once
// Platform::LogPlatformOverlay — an overlay that only writes log lines and
// answers at once: a video is watched or closed as the platform state says,
// an interstitial closes. The exit dialog is drawn (PhoneExitUI) once the UI
// module is up, and declined before.
#include "platform/sim/IPlatformOverlay.h"

namespace Platform {

class LogPlatformOverlay final : public IPlatformOverlay {
public:
    explicit LogPlatformOverlay(std::function<bool()> videoWatched) : videoWatched_(std::move(videoWatched)) {}

    void ShowToast(const std::string& text) override;
    void ShowVideo(int flag, std::function<void(bool watched)> done) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
    void ShowExitDialog(std::function<void(bool quit)> answer) override;
    void SetBannerVisible(bool visible, int position) override;
    void Vibrate(std::int64_t milliseconds, int level) override;

private:
    std::function<bool()> videoWatched_;
};

} // namespace Platform
