#pragma once
// ZelSDK::LocalNotifications — notifications of the SDK tool manager: local
// notifications scheduled and cleared by id, whether notifications are on,
// and the launch intent a tapped notification leaves behind.
//
//   tools->notify().CreateNotify({.notifyId = "daily", .content = "...", .startTimeStr = "..."});
//   NotifyParams launch = tools->notify().GetNotifyParams();
//
// The user-notification and badge operations are served only by the
// alternative platform; on the phone they do nothing and answer their
// defaults, and local notifications go through GameShowDelayNotify.
#include "sdk/bridge/notify/NotifyData.h"

#include <functional>
#include <string>

namespace ZelSDK {

class LocalNotifications {
public:
    // allowed: the app's notification permission (non-zero when granted).
    explicit LocalNotifications(std::function<int()> allowed) : allowed_(std::move(allowed)) {}

    // ---- alternative platform only ----------------------------------------------------
    void CreateUserNotificationInfoStatic(const std::string& title, const std::string& content, const std::string& dateStr,
                                          int type);
    // Only while notifications are allowed.
    void CreateUserNotificationInfoStatic_Override(const std::string& title, const std::string& content,
                                                   const std::string& dateStr, int type);
    void CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr);
    void CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr);
    void CancelUserNotificationInfoStatic();

    // ---- local notifications (dispatched) ---------------------------------------------
    void GameShowDelayNotify(const std::string& jsonStr);
    void CreateNotify(const NotifyData& notifyData);
    void GameClearLocalNotify(const std::string& notifyId);
    void ClearNotify(const std::string& NotifyId) { GameClearLocalNotify(NotifyId); }
    bool GameGetNotificationOpenState();

    // ---- launch intent ------------------------------------------------------------------
    std::string GetGlobeIntent();
    void SetGlobeIntent(const std::string& value);
    // The intent's CM_ values; empty text for each one absent (or no intent at all).
    NotifyParams GetNotifyParams();

private:
    std::function<int()> allowed_;
};

} // namespace ZelSDK
