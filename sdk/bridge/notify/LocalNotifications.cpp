/*
 * Forwards the local-notification operations through ZelSDKManager::Dispatch, with JSON helpers on
 * top for building a notification and reading the launch intent. The user, badge and cancel calls
 * have an empty Android branch, so they take effect only through the alternative set; the others
 * also reach the Android wrapper. The _Override forms ask allowed_ before they forward.
 */
#include "sdk/bridge/notify/LocalNotifications.h"

#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace ZelSDK {

void LocalNotifications::CreateUserNotificationInfoStatic(const std::string& title, const std::string& content,
                                                          const std::string& dateStr, int type) {
    // Capturing by reference is enough, since Dispatch runs the chosen branch before it returns.
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.CreateUserNotificationInfoStatic(title, content, dateStr, type); },
                                  [] {});
}

void LocalNotifications::CreateUserNotificationInfoStatic_Override(const std::string& title, const std::string& content,
                                                                   const std::string& dateStr, int type) {
    // Only 0 blocks the request; any other value, negative ones included, lets it through. The
    // permission is asked on each call, so a change counts from the next one.
    if (allowed_() != 0) CreateUserNotificationInfoStatic(title, content, dateStr, type);
}

void LocalNotifications::CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.CreateBadgeNumberNotificationInfoStatic(dateStr); }, [] {});
}

void LocalNotifications::CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr) {
    if (allowed_() != 0) CreateBadgeNumberNotificationInfoStatic(dateStr);
}

// Not tied to allowed_, so cancelling is still forwarded when creating is blocked.
void LocalNotifications::CancelUserNotificationInfoStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.CancelUserNotificationInfoStatic(); }, [] {});
}

void LocalNotifications::GameShowDelayNotify(const std::string& jsonStr) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.GameShowDelayNotify(jsonStr); },
                                  [&] { SDKToolAndroid::GameShowDelayNotify(jsonStr); });
}

// Serialises the data and takes the same route as GameShowDelayNotify, so both forms follow one
// dispatch rule.
void LocalNotifications::CreateNotify(const NotifyData& notifyData) { GameShowDelayNotify(ToJson(notifyData).dump()); }

void LocalNotifications::GameClearLocalNotify(const std::string& notifyId) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.GameClearLocalNotify(notifyId); },
                                  [&] { SDKToolAndroid::GameClearLocalNotify(notifyId); });
}

// Also false while the SDK is ignored, so false alone does not prove that the user turned
// notifications off.
bool LocalNotifications::GameGetNotificationOpenState() {
    return ZelSDKManager::Dispatch<bool>([](ISDK& sdk) { return sdk.GameGetNotificationOpenState(); },
                                         [] { return SDKToolAndroid::GameGetNotificationOpenState(); });
}

std::string LocalNotifications::GetGlobeIntent() {
    return ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetGlobeIntent(); },
                                                [] { return SDKToolAndroid::GetGlobeIntent(); });
}

// The text is passed on unparsed; GetNotifyParams looks for the three CM_ keys in whatever
// GetGlobeIntent then returns.
void LocalNotifications::SetGlobeIntent(const std::string& value) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.SetGlobeIntent(value); },
                                  [&] { SDKToolAndroid::SetGlobeIntent(value); });
}

NotifyParams LocalNotifications::GetNotifyParams() {
    const KeyTable intent = Util::DataParseOrEmpty(GetGlobeIntent());
    // The braces fill NotifyParams by position, so type, action and data field must keep the order
    // of its members.
    return {intent.Get("CM_TYPE"), intent.Get("CM_ACTION"), intent.Get("CM_DATAFIELD")};
}

} // namespace ZelSDK
