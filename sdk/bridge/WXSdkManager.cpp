/*
 * Guards each forwarded call with a check of adsHandler, so callers need no null test of their
 * own. Only the once-only event path adds state, a list of sent ids that it reads and saves
 * through CashDataUtility.
 */
#include "sdk/bridge/WXSdkManager.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "sdk/bridge/CashDataUtility.h"

#include <algorithm>

namespace ZelSDK {

void WXSdkManager::Update() {
    if (adsHandler) adsHandler->Update();
}

void WXSdkManager::ShowBanner() {
    if (adsHandler) adsHandler->ShowBanner();
}

void WXSdkManager::HideBanner() {
    if (adsHandler) adsHandler->HideBanner();
}

void WXSdkManager::ShowInterstitial() {
    if (adsHandler) adsHandler->ShowInterstitial();
}

void WXSdkManager::ShowVideo(std::function<void(const std::string&, bool)> callback) {
    // Without a handler the callback is dropped uncalled, so no caller may depend on it to
    // continue.
    if (adsHandler) adsHandler->ShowVideo(std::move(callback));
}

void WXSdkManager::ReportEventNow(const std::string& eventStr, const std::string& labelStr) {
    if (adsHandler) adsHandler->ReportEventNow(eventStr, labelStr);
}

void WXSdkManager::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    if (adsHandler) adsHandler->OnNewEvent(eventId, jsonProperties);
}

void WXSdkManager::ShowToast(const std::string& msg) {
    if (adsHandler) adsHandler->ShowToast(msg);
}

std::string WXSdkManager::GetOnlineConfigParams(const std::string& paramKey) {
    return adsHandler ? adsHandler->GetOnlineConfigParams(paramKey) : std::string();
}

std::optional<WXAccountInfo> WXSdkManager::GetAccountInfoSync() {
    // None tells a missing handler apart from a handler that returns a blank account record.
    if (!adsHandler) return std::nullopt;
    return adsHandler->GetAccountInfoSync();
}

bool WXSdkManager::AdsIsReady() {
    if (adsHandler) return adsHandler->AdsIsReady();
    Kelvo::Log::Warning("微信广告实例未初始化");
    return false;
}

void WXSdkManager::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    // A reference into the cached record, not a copy: the push_back below changes the very data
    // that SaveCashData is then asked to save.
    auto& keys = CashDataUtility::SDKCashData().OnceReportKeys;
    // Only the event id is compared; the same id with different properties still counts as a
    // repeat.
    if (std::find(keys.begin(), keys.end(), eventId) != keys.end()) {
        Framework::CLog::SDKLog("WX：单次上报事件[" + eventId + "]已经上报过");
        return;
    }
    if (adsHandler) adsHandler->OnNewEvent(eventId, jsonProperties);
    keys.push_back(eventId);
    CashDataUtility::SaveCashData();
}

} // namespace ZelSDK
