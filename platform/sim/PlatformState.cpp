/*
 * Converts the simulated phone's settings between JSON and a plain struct. FromJson starts from a
 * default-built state and lets Take overwrite one field per key, so the defaults live only in the
 * struct's declaration. ToJson writes every field under the same key that FromJson reads, which
 * lets a state go out and come back unchanged. A new field therefore needs a line in both methods,
 * and a key spelled differently in one of them would silently fall back to its default on loading.
 */
#include "platform/sim/PlatformState.h"

namespace Platform {
namespace {

// Copies one value into the target if the key is there and converts. A null counts as missing. The
// whole value is converted before it is assigned, so a failure never leaves the target half
// changed. How strict this is depends on the field's type: a bool takes only true or false, so
// "debug": 1 keeps the default, while an int field accepts 2.7 and cuts it to 2.
template <class T> void Take(const nlohmann::json& json, const char* key, T& target) {
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) return;
    try {
        target = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        // A wrongly typed key keeps its default; the settings file is hand-edited.
    }
}

} // namespace

PlatformState PlatformState::FromJson(const nlohmann::json& json) {
    PlatformState state;
    // A top-level array, string or null gives the plain defaults.
    if (!json.is_object()) return state;
    Take(json, "debug", state.debug);
    Take(json, "supportLog", state.supportLog);
    Take(json, "testModeCode", state.testModeCode);
    Take(json, "testModeAnswers", state.testModeAnswers);
    Take(json, "packageName", state.packageName);
    Take(json, "versionName", state.versionName);
    Take(json, "channel", state.channel);
    // This is JSON text held in a string. A nested object written here does not convert, and the
    // default text stays.
    Take(json, "channelInfo", state.channelInfo);
    Take(json, "umengAppKey", state.umengAppKey);
    // One bad entry drops the whole map: {"a": "1", "b": 2} leaves it empty, because 2 is not a
    // string. The domain and asset pack maps below behave the same way.
    Take(json, "onlineParams", state.onlineParams);
    Take(json, "videoOffered", state.videoOffered);
    Take(json, "videoReady", state.videoReady);
    Take(json, "videoWatched", state.videoWatched);
    // The status is a string, so it needs quotes in the file: "0" is taken, a bare 0 is ignored.
    Take(json, "videoButtonStatus", state.videoButtonStatus);
    Take(json, "interstitialReady", state.interstitialReady);
    Take(json, "designMode", state.designMode);
    Take(json, "drawVideoStatus", state.drawVideoStatus);
    Take(json, "systemLanguage", state.systemLanguage);
    // Only types are checked, not ranges: a language code of 99 is passed on as it stands.
    Take(json, "localeLanguageCode", state.localeLanguageCode);
    Take(json, "localeCountryCode", state.localeCountryCode);
    Take(json, "osCountryCode", state.osCountryCode);
    Take(json, "onlineCountryCode", state.onlineCountryCode);
    Take(json, "showPolicy", state.showPolicy);
    Take(json, "lumoTest", state.lumoTest);
    Take(json, "gameBanHaoType", state.gameBanHaoType);
    Take(json, "wifi", state.wifi);
    Take(json, "networkType", state.networkType);
    Take(json, "serverTimeMs", state.serverTimeMs);
    Take(json, "trackingState", state.trackingState);
    Take(json, "notificationState", state.notificationState);
    Take(json, "permissionAnswer", state.permissionAnswer);
    // A whole number is fine here: 5 is read as 5.0.
    Take(json, "videoSeconds", state.videoSeconds);
    Take(json, "showLogin", state.showLogin);
    Take(json, "showShare", state.showShare);
    Take(json, "showFeedback", state.showFeedback);
    Take(json, "inEeaOrUnknown", state.inEeaOrUnknown);
    Take(json, "showEvaluate", state.showEvaluate);
    Take(json, "evaluateMode", state.evaluateMode);
    Take(json, "organicInstall", state.organicInstall);
    Take(json, "underAgeLimitLevel", state.underAgeLimitLevel);
    Take(json, "appInfoPageVersion", state.appInfoPageVersion);
    Take(json, "shareUrl", state.shareUrl);
    Take(json, "serverLoginUserInfo", state.serverLoginUserInfo);
    Take(json, "serverLoginResult", state.serverLoginResult);
    Take(json, "accountUserId", state.accountUserId);
    Take(json, "phoneAccount", state.phoneAccount);
    Take(json, "updateVersion", state.updateVersion);
    Take(json, "cdnDomains", state.cdnDomains);
    Take(json, "bizDomains", state.bizDomains);
    Take(json, "bizIps", state.bizIps);
    Take(json, "netGroup", state.netGroup);
    Take(json, "assetPacks", state.assetPacks);
    Take(json, "assetPackStore", state.assetPackStore);
    Take(json, "assetPackBytes", state.assetPackBytes);
    Take(json, "assetPackErrorCode", state.assetPackErrorCode);
    return state;
}

nlohmann::json PlatformState::ToJson() const {
    // The JSON library builds an object from this list because each element is a pair that starts
    // with a string. A single element of another shape would turn the whole result into an array.
    return {
        {"debug", debug}, {"supportLog", supportLog}, {"testModeCode", testModeCode}, {"testModeAnswers", testModeAnswers},
        {"packageName", packageName}, {"versionName", versionName}, {"channel", channel},
        {"channelInfo", channelInfo}, {"umengAppKey", umengAppKey}, {"onlineParams", onlineParams},
        {"videoOffered", videoOffered}, {"videoReady", videoReady}, {"videoWatched", videoWatched},
        {"videoButtonStatus", videoButtonStatus}, {"interstitialReady", interstitialReady},
        {"designMode", designMode}, {"drawVideoStatus", drawVideoStatus}, {"systemLanguage", systemLanguage},
        {"localeLanguageCode", localeLanguageCode}, {"localeCountryCode", localeCountryCode},
        {"osCountryCode", osCountryCode}, {"onlineCountryCode", onlineCountryCode}, {"showPolicy", showPolicy}, {"lumoTest", lumoTest},
        {"gameBanHaoType", gameBanHaoType}, {"wifi", wifi}, {"networkType", networkType},
        {"serverTimeMs", serverTimeMs},
        {"trackingState", trackingState}, {"notificationState", notificationState}, {"permissionAnswer", permissionAnswer},
        {"videoSeconds", videoSeconds}, {"showLogin", showLogin}, {"showShare", showShare},
        {"showFeedback", showFeedback}, {"inEeaOrUnknown", inEeaOrUnknown}, {"showEvaluate", showEvaluate}, {"evaluateMode", evaluateMode},
        {"organicInstall", organicInstall}, {"underAgeLimitLevel", underAgeLimitLevel}, {"appInfoPageVersion", appInfoPageVersion},
        {"shareUrl", shareUrl}, {"serverLoginUserInfo", serverLoginUserInfo}, {"serverLoginResult", serverLoginResult},
        {"accountUserId", accountUserId}, {"phoneAccount", phoneAccount}, {"updateVersion", updateVersion}, {"cdnDomains", cdnDomains},
        {"bizDomains", bizDomains}, {"bizIps", bizIps}, {"netGroup", netGroup}, {"assetPacks", assetPacks},
        {"assetPackStore", assetPackStore}, {"assetPackBytes", assetPackBytes}, {"assetPackErrorCode", assetPackErrorCode},
    };
}

} // namespace Platform
