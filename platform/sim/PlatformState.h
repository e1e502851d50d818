#pragma once
// Platform::PlatformState — what the simulated phone SDK answers: its build
// kind, online parameters, ads, locale and the other facts a phone would
// report. Read from a JSON settings file; every key is optional and falls
// back to the defaults below, so tests replace only what they need.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

struct PlatformState {
    // ---- build -----------------------------------------------------------------
    bool debug = true;          // isDebugVersion: a test build
    bool supportLog = false;    // isSupportLogStatic: a release build logs only where the phone allows it
    int testModeCode = 0;       // "code" of checkTestModeCallback; 1 opens the GM tools
    bool testModeAnswers = true; // false: the test-mode check is never answered
    std::string packageName = "com.vemt.sortparty";
    std::string versionName = "1.0.0";
    std::string channel = "google";
    std::string channelInfo = R"({"chnlAzb":"","chnlAb":"","chnlFlag":"","chnlCountry":""})";
    std::string umengAppKey = "desktop-umeng-key";
    // ---- online parameters -------------------------------------------------------
    std::map<std::string, std::string> onlineParams;
    // ---- ads -----------------------------------------------------------------------
    bool videoOffered = true;     // isShowVideoStatic
    bool videoReady = true;       // isVideoReadyStatic
    bool videoWatched = true;     // what the logging overlay answers for a shown video
    std::string videoButtonStatus = "2"; // sent after each video: "0" hide, "1" not clickable, "2" ready
    bool interstitialReady = true;
    int designMode = 0;           // getDesignModeStatic; 0 lets the platform's video states through
    int drawVideoStatus = 0;
    // ---- locale ----------------------------------------------------------------------
    int systemLanguage = 0;       // 1 a simplified-Chinese system
    int localeLanguageCode = 1;   // the language module's code (0..29)
    int localeCountryCode = 0;
    std::string osCountryCode = "US";
    std::string onlineCountryCode = "US"; // answer of getOnlineOsCountryCode; empty falls back locally
    // ---- policy pages and tools ---------------------------------------------------------
    bool showPolicy = true;
    bool lumoTest = false; // IsLumoTestStatic: the phone runs the UI automation test
    int gameBanHaoType = 1;
    bool wifi = true;
    std::string networkType = "WIFI";
    // ---- time ---------------------------------------------------------------------------
    std::int64_t serverTimeMs = 0; // 0: the device clock
    // ---- permissions and prompts ----------------------------------------------------------
    // The phone's own prompts answer these when the player decides: tracking
    // 1 allowed, 2 denied, -1 not asked yet; notifications 1 allowed, 0 not.
    int trackingState = -1;
    int notificationState = 1;
    bool permissionAnswer = true;  // what the logging overlay answers a permission prompt
    double videoSeconds = 5;       // the rewarded video's countdown
    // ---- accounts and rating ---------------------------------------------------------------
    bool showLogin = false;
    bool showShare = true;
    bool showFeedback = true;
    bool inEeaOrUnknown = false;   // isRequestLocationInEeaOrUnknownStatic: the privacy consent is offered
    bool showEvaluate = true;      // isShowEvaluate: the store takes ratings
    int evaluateMode = 0;
    int organicInstall = -1;       // -1 unknown, 0 organic, else paid
    int underAgeLimitLevel = 0;
    int appInfoPageVersion = 0;    // 2: the platform's common information page
    std::string shareUrl = "https://vemt.example/share";
    std::string serverLoginUserInfo; // SDKLoginInfo JSON of serverLoginGetUserInfoStatic
    int serverLoginResult = 1;       // "type" of serverLoginResultCallBack
    std::string accountUserId;       // the platform account signed in; empty: a visitor of this device
    std::string phoneAccount = "vemt-player"; // what the phone's menu signs in to when accountUserId is empty
    // ---- app updates ----------------------------------------------------------------------------
    std::string updateVersion;       // a newer version in the store; empty: none, no update dialog
    // ---- domains, CDN and asset packs -------------------------------------------------------------
    std::map<std::string, std::string> cdnDomains;  // getGameCDNDomainStatic: CDN key to host
    std::map<std::string, std::string> bizDomains;  // getGameBizDomainStatic: "game/business" to domain
    std::map<std::string, std::string> bizIps;      // getGameBizIpStatic: "game/business" to address
    std::string netGroup = "A";      // getGameNetGroup: the domain group of this build
    // Installed asset packs: module name to location. A pack listed under
    // assetPackStore installs there when downloaded; any other download
    // fails with assetPackErrorCode.
    std::map<std::string, std::string> assetPacks;
    std::map<std::string, std::string> assetPackStore;
    std::int64_t assetPackBytes = 4'194'304;
    int assetPackErrorCode = -2;

    static PlatformState FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

} // namespace Platform
