/*
 * Passes ad requests to the Android side and holds no state of its own. Each method hands
 * AndroidCall a Java class, a log tag, the Java method's name and, where there are any, its named
 * arguments; the template argument is the type of the answer. AdsManager uses these methods as the
 * Android branch of its dispatched operations and keeps the decisions about when to show an ad on
 * its own side.
 */
#include "sdk/ads/AdsAndroid.h"

#include "framework/log/CLog.h"
#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/AndroidClass.h"

namespace ZelSDK {

void AdsAndroid::ShowBannerStatic(int pos) {
    // The Java method is named by a string, so the C++ compiler does not check it: renaming the
    // C++ method leaves the Java name as it is, and a change on the Java side has to be repeated
    // here by hand.
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "showBannerStatic", {{"pos", pos}});
}

// Sends the same Java method name as the one-argument overload; the two calls differ only in the
// added flag.
void AdsAndroid::ShowBannerStatic(int pos, bool filterHighMemorySDK) {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "showBannerStatic",
                      {{"pos", pos}, {"filterHighMemorySDK", filterHighMemorySDK}});
}

void AdsAndroid::HideBannerStatic() {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "hideBannerStatic");
}

// AdsManager passes its GameName here, a text of the form "name,model".
void AdsAndroid::ShowInterstitialStatic(const std::string& game) {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "showInterstitialStatic", {{"game", game}});
}

bool AdsAndroid::IsShowVideoStatic() {
    return AndroidCall<bool>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "isShowVideoStatic");
}

// Asks about readiness, while IsShowVideoStatic above is the separate question behind AdsManager's
// IsCanShowVideo.
bool AdsAndroid::IsVideoReadyStatic() {
    return AndroidCall<bool>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "isVideoReadyStatic");
}

// This one line has two blanks after the colon on the phone as well.
void AdsAndroid::ShowVideoStatic(int flag) {
    // The tag is None here, unlike in the other calls of this file, because the line below writes
    // the log text by hand, after the call has returned.
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::None, "showVideoStatic", {{"flag", flag}});
    Framework::CLog::AdsLog("调用安卓showVideoStatic:  flag[" + std::to_string(flag) + "]");
}

// This and the three widget calls below go to the view helper class, not to the one that serves
// banners and videos.
int AdsAndroid::GetAdsStatusStatic(int scene, int id) {
    return AndroidCall<int>(AndroidClass::Cocos2dxAdsViewHelper(), JavaLogTag::Ads, "getAdsStatusStatic",
                            {{"scene", scene}, {"id", id}});
}

int AdsAndroid::ShowAdsStatic(int scene, int id, const std::vector<int>& rootRect, const std::vector<int>& pictureRect,
                              const std::vector<int>& footerRect, const std::vector<int>& titleColor,
                              const std::vector<int>& actionBackgroundColor, const std::vector<int>& actionColor) {
    // The six lists go over as they come, with no check of their lengths here, so the caller must
    // supply what the Java side expects. The four colour and rectangle names are easy to swap,
    // since all the lists have the same type.
    return AndroidCall<int>(AndroidClass::Cocos2dxAdsViewHelper(), JavaLogTag::Ads, "showAdsStatic",
                            {{"scene", scene},
                             {"id", id},
                             {"rootRect", rootRect},
                             {"pictureRect", pictureRect},
                             {"footerRect", footerRect},
                             {"titleColor", titleColor},
                             {"actionBackgroundColor", actionBackgroundColor},
                             {"actionColor", actionColor}});
}

void AdsAndroid::RemoveAdsWidgetStatic(int index) {
    AndroidCall<void>(AndroidClass::Cocos2dxAdsViewHelper(), JavaLogTag::Ads, "removeAdsWidgetStatic",
                      {{"index", index}});
}

void AdsAndroid::SetAdsVisibleStatic(int index, bool visible) {
    AndroidCall<void>(AndroidClass::Cocos2dxAdsViewHelper(), JavaLogTag::Ads, "setAdsVisibleStatic",
                      {{"index", index}, {"visible", visible}});
}

void AdsAndroid::SetRemoveAdsStatic() {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "setRemoveAdsStatic");
}

// AdsManager compares the answer with 1: that value keeps its banners and interstitials off, and
// any other counts as not removed.
int AdsAndroid::GetRemoveAdsState() {
    return AndroidCall<int>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "getRemoveAdsState");
}

bool AdsAndroid::IsOpenRemoveAds() {
    return AndroidCall<bool>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "isOpenRemoveAds");
}

void AdsAndroid::SetRestoreAdsStatic() {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "setRestoreAdsStatic");
}

int AdsAndroid::GetVideoStatus() {
    return AndroidCall<int>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "getVideoStatus");
}

float AdsAndroid::GetBannerSizeScale(int pos) {
    return AndroidCall<float>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "getBannerSizeScale",
                              {{"pos", pos}});
}

bool AdsAndroid::DelayShowBigAdsStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Ads, "delayShowBigAdsStatic");
}

// Returns nothing; AdsManager registers the message "requestGameOverBigAdsCallback" and passes its
// data to its information flow.
void AdsAndroid::RequestGameOverBigAdsStatic() {
    AndroidCall<void>(AndroidClass::FeedAdsGameHelper(), JavaLogTag::Ads, "requestGameOverBigAdsStatic");
}

int AdsAndroid::GetDrawVideoButtonStatusStatic() {
    // The AdsManager switch for the draw video treats 1 as available and every other value as not.
    return AndroidCall<int>(AndroidClass::AdsManager(), JavaLogTag::Ads, "getDrawVideoButtonStatusStatic");
}

void AdsAndroid::ShowDrawVideoStatic() {
    AndroidCall<void>(AndroidClass::AdsManager(), JavaLogTag::Ads, "showDrawVideoStatic");
}

// AdsManager passes "0" as mtype for its ordinary interstitials and "1" for the timer ones.
bool AdsAndroid::ShowInterstitialResult(const std::string& game, const std::string& interName,
                                        const std::string& mtype) {
    return AndroidCall<bool>(AndroidClass::AdsManager(), JavaLogTag::Ads, "showInterstitialResult",
                             {{"game", game}, {"interName", interName}, {"mtype", mtype}});
}

// Readiness is asked per mtype, so an answer for "0" says nothing about "1".
bool AdsAndroid::IsInterstitialReadyStatic(const std::string& game, const std::string& mtype) {
    return AndroidCall<bool>(AndroidClass::AdsManager(), JavaLogTag::Ads, "isInterstitialReadyStatic",
                             {{"game", game}, {"mtype", mtype}});
}

void AdsAndroid::RequestVideoStatic(int flag) {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "requestVideoStatic", {{"flag", flag}});
}

bool AdsAndroid::IsCustomVideoReadyStatic(int flag) {
    return AndroidCall<bool>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "isCustomVideoReadyStatic",
                             {{"flag", flag}});
}

// Removal of video ads has its own set, get and restore calls; AdsManager's check before banners
// and interstitials does not read this state.
void AdsAndroid::SetRemoveVideoAdsStatic() {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "setRemoveVideoAdsStatic");
}

int AdsAndroid::GetRemoveVideoAdsState() {
    return AndroidCall<int>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "getRemoveVideoAdsState");
}

void AdsAndroid::SetRestoreVideoAdsStatic() {
    AndroidCall<void>(AndroidClass::AdsManagerTemplate(), JavaLogTag::Ads, "setRestoreVideoAdsStatic");
}

} // namespace ZelSDK
