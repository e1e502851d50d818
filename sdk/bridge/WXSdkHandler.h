/*
 * Declares an abstract handler for ads, event reports, toasts, sharing and account queries,
 * together with the plain records those calls take or return. The ad records go in as lists when
 * ads are created, while the later show and hide calls take no ad id. Results come back either
 * directly or through a callback.
 */
#pragma once
// ZelSDK::WXSdkHandler — the operation set through which the SDK layer would
// drive a WeChat mini-game build, with its parameter records. No build of
// this game supplies one.
#include <functional>
#include <string>
#include <vector>

namespace ZelSDK {

struct Style {
    int left = 0, top = 0, width = 0, height = 0;
};
struct WXCreateBannerAdParam {
    std::string adUnitId;
    int adIntervals = 0;
    int FixedHeight = 0;
    Style style;
};
struct WXCreateInterstitialAdParam {
    std::string adUnitId;
};
struct WXCreateRewardedVideoAdParam {
    std::string adUnitId;
    bool multiton = false;
};
// The numbers are written out, so reordering the names does not change their values.
enum class WxReportType { Time = 0, Count = 1 };
enum class WXEnvVersion { develop = 0, trial = 1, release = 2 };
struct MiniProgram {
    std::string appId;
    // An untouched record reads as develop, not release.
    WXEnvVersion envVersion = WXEnvVersion::develop;
    std::string version;
};
struct Plugin {
    std::string appId;
    std::string version;
};
struct WXAccountInfo {
    MiniProgram miniProgram;
    Plugin plugin;
};

// Every operation except Login is pure virtual, so an implementation must override them all before
// it can be created.
class WXSdkHandler {
public:
    // Virtual, so deleting through a base pointer also runs the implementation's destructor.
    virtual ~WXSdkHandler() = default;
    virtual void Update() = 0;
    virtual void CreateBanner(const std::vector<WXCreateBannerAdParam>& params) = 0;
    virtual void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& params) = 0;
    virtual void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& params) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo(std::function<void(const std::string&, bool)> callback) = 0;
    virtual bool AdsIsReady() = 0;
    virtual void ReportEventNow(const std::string& eventStr, const std::string& labelStr) = 0;
    virtual void ReportEventCount(const std::string& eventStr, const std::string& labelStr, WxReportType type) = 0;
    virtual void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) = 0;
    virtual void ShareAppMessage(const std::string& title, const std::string& imgURL) = 0;
    virtual std::string GetOnlineConfigParams(const std::string& paramKey) = 0;
    virtual void ShowToast(const std::string& msg) = 0;
    virtual WXAccountInfo GetAccountInfoSync() = 0;
    // Optional to override: this default ignores the request and does not call LoginCallBack.
    virtual void Login(int inOrOut, std::function<void(int, const std::string&)> LoginCallBack) {}
};

} // namespace ZelSDK
