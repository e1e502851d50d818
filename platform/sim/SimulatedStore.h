#pragma once
// Platform::SimulatedStore — the phone's in-app store on the desktop: its
// products, the orders it creates (or refuses), their payments, the fix,
// failed and restore order lists, refunds and subscription states. Answers
// go to the game as one-text messages, like every platform answer.
//
// Everything a test needs to drive is scriptable: the outcome of the next
// payments (approved, declined, delayed, lost, duplicated), refused orders,
// random faults on every answer (lost, delayed, duplicated), repeated list
// entries, refunds and subscription states. The "store" object of the
// platform settings file sets the same from a file:
//   "store": {"supportPay": true, "needRestore": true, "refuseOrders": false,
//             "payments": ["approve", "decline", "delay", "lose", "duplicate"],
//             "defaultPayment": "ask", "delaySeconds": 6,
//             "faults": {"lose": 0.1, "delay": 0.1, "duplicate": 0.1, "seed": 7},
//             "owned": ["vemt_no_ads"]}
// "owned" lists products the player bought on an earlier install: paid and
// delivered orders, found by a restore (a subscription among them is active).
// With "ask" (the default) the payment prompt decides; without a prompt
// the payment is approved.
//
// Delayed answers leave when their time has come, at the store's next call
// or Pump().
#include "platform/java/JavaBridge.h"
#include "platform/sim/PaymentRequest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class SimulatedStore {
public:
    enum class Payment { Ask, Approve, Decline, Delay, Lose, Duplicate };
    enum class Status { Created, Paid, Declined };
    struct Product {
        std::string productID;
        std::string title;
        std::string price = "0.99";
        std::string currency = "USD";
        std::string type = "1"; // the product table's type texts
    };
    struct Order {
        std::string orderId;
        std::string productID;
        Status status = Status::Created;
        int acknowledgements = 0;
        bool refunded = false;
        bool refundAcknowledged = false;
        std::string platOrderNo;
        std::int64_t createdMs = 0;
    };
    struct Faults {
        double lose = 0, delay = 0, duplicate = 0;
    };
    struct Hooks {
        std::function<void(const std::string&, JavaBridge::Method)> serve;
        std::function<void(const std::string& method, const std::string& text)> answer;
        std::function<std::int64_t()> nowMs;
    };

    explicit SimulatedStore(Hooks hooks);
    // Reads the "store" object of the settings.
    void Configure(const nlohmann::json& settings);
    void RegisterAll();

    // ---- scripting ---------------------------------------------------------------
    void AddProduct(Product product);
    // None: payments the script leaves open are approved.
    void SetPrompt(PaymentPrompt prompt) { prompt_ = std::move(prompt); }
    void QueuePayments(std::initializer_list<Payment> outcomes) { payments_.insert(payments_.end(), outcomes); }
    void SetFaults(Faults faults, std::uint32_t seed);
    // The store lists the paid order among its fix orders until fixed.
    void MarkForFix(const std::string& orderId) { fixPending_.insert(orderId); }
    void Refund(const std::string& orderId);
    void SetSubscriptionState(const std::string& productID, const std::string& iStatue, const std::string& expiresDate);
    // A paid order the game did not ask for (another device, a lost session).
    std::string AddPaidOrder(const std::string& productID);
    // A paid order already delivered, as from an earlier install.
    void AddOwnedOrder(const std::string& productID);
    // A success answer for an order, whether or not it was paid.
    void SendSuccess(const std::string& orderId);
    void Pump();

    bool supportPay = true;
    bool needRestore = true; // the store offers a restore of earlier purchases
    bool refuseOrders = false;
    Payment defaultPayment = Payment::Ask;
    double delaySeconds = 6;
    bool duplicateListEntries = false;
    bool restoreIncludesConsumables = false;
    bool numericOrderIds = false; // order ids as bare JSON numbers
    int loseAcknowledgements = 0; // the next acknowledgements never arrive

    // ---- records ---------------------------------------------------------------------
    const std::map<std::string, Order>& orders() const { return orders_; }
    std::vector<std::string> PaidOrders() const;
    const Product* FindProduct(const std::string& productID) const;
    size_t pendingAnswers() const { return delayed_.size(); }

private:
    struct Delayed {
        std::int64_t dueMs;
        std::string method, text;
    };
    void Send(const std::string& method, const std::string& text, bool faultable = true);
    void Deliver(const std::string& method, const std::string& text);
    void PlaceOrder(const std::string& productID);
    void Settle(const std::string& orderId, Payment outcome);
    // A bought subscription runs for 30 days.
    void StartSubscription(const Product& product);
    std::string OrderText(const nlohmann::json& object) const;
    nlohmann::json ListEntry(const Order& order) const;
    std::string ListText(const std::vector<const Order*>& orders) const;
    std::string NewOrderId();
    void Acknowledge(const std::string& orderId);

    Hooks hooks_;
    PaymentPrompt prompt_;
    std::map<std::string, Product> products_;
    std::map<std::string, Order> orders_;
    std::deque<Payment> payments_;
    std::set<std::string> fixPending_;
    std::map<std::string, std::pair<std::string, std::string>> subscriptions_;
    std::vector<Delayed> delayed_;
    std::optional<Faults> faults_;
    std::mt19937 random_{1};
    std::uint64_t nextOrder_ = 1;
};

} // namespace Platform
