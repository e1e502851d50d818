#pragma once
// Platform::IStorePrompt — the phone's payment sheet: the store shows what
// is being bought and the player approves or declines. The simulated store
// asks it for every payment no script decides; the game draws it.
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

class IStorePrompt {
public:
    virtual ~IStorePrompt() = default;
    // answer(true) when the player approved; called at most once.
    virtual void ShowPayment(const PaymentRequest& request, std::function<void(bool approved)> answer) = 0;
};

} // namespace Platform
