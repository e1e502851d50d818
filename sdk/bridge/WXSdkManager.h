#pragma once
// ZelSDK::WXSdkManager — forwards to the mini-game handler when one is set;
// without one every operation does nothing and queries answer empty. Its
// once-only event guard keeps the sent ids in the per-game SDK cache.
#include "sdk/bridge/WXSdkHandler.h"

#include <memory>
#include <optional>

namespace ZelSDK {

class WXSdkManager {
public:
    void Init(std::shared_ptr<WXSdkHandler> handler) { adsHandler = std::move(handler); }

    void Update();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowVideo(std::function<void(const std::string&, bool)> callback);
    void ReportEventNow(const std::string& eventStr, const std::string& labelStr);
    void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    void ShowToast(const std::string& msg);
    std::string GetOnlineConfigParams(const std::string& paramKey);
    std::optional<WXAccountInfo> GetAccountInfoSync();
    // False with a warning while no handler is set.
    bool AdsIsReady();
    // Sends the event only the first time its id is seen on this device.
    void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);

private:
    std::shared_ptr<WXSdkHandler> adsHandler;
};

} // namespace ZelSDK
