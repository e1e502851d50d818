#pragma once
// Platform::PaymentRequest — what the phone's payment sheet shows, and the
// sheet itself as the store sees it: shown for every payment no script
// decides, answered once with the player's choice. The game draws it.
#include <functional>
#include <string>

namespace Platform {

struct PaymentRequest {
    std::string orderId;
    std::string productID;
    std::string title;
    std::string price;
    std::string currency;
};

// answer(true) when the player approved; called at most once.
using PaymentPrompt = std::function<void(const PaymentRequest& request, std::function<void(bool approved)> answer)>;

} // namespace Platform
