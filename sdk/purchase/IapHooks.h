#pragma once
// ZelSDK::IapHooks — what the purchase procedure shows the player: the busy
// overlay and yes/no dialog, and its texts by key name ("IapBuySuc",
// "IapRestoreSuc", "TimeOutTipes", "UnFinishOrderTips", "BuyFailed",
// "Iap.AlreadyBuy"). Start-up plugs in the UI layer's ConfirmTips and
// language rows, so the procedure runs without screens where nothing is
// plugged (its own tests): unset, the overlay and dialog do nothing and a
// text is its key.
#include <functional>
#include <string>

namespace ZelSDK {

struct IapHooks {
    std::function<void()> showLoading, closeLoading;
    std::function<void(const std::string& content, std::function<void()> onYes, std::function<void()> onNo)> showConfirm;
    std::function<void()> closeConfirm;
    std::function<std::string(const std::string& key)> text;

    static IapHooks& Current();
    static std::string Text(const std::string& key);
};

} // namespace ZelSDK
