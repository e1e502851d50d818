#pragma once
// A purchase procedure on the simulated store for one test: the SDK layer
// started with the purchase manager, a product table of one consumable
// (gold), one non-consumable (no_ads) and one subscription (vip), and a
// procedure that records every grant, ownership change and end of purchase.
// The rig takes any procedure with the recording members of
// RecordingProcedure (grants, runGrants, overs) and a Buy by GameKey.
#include "tests/sdk/SdkTestHost.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneMessages.h"
#include "sdk/purchase/IapFiles.h"
#include "sdk/purchase/IapManager.h"
#include "sdk/purchase/IapNewProcedureBase.h"
#include "sdk/purchase/IapProcedureBase.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace PurchaseTesting {

inline const char* kTable = R"(<?xml version="1.0"?>
<Products ProductKey="subs">
  <Product GameKey="gold" productID="vemt_gold_5000" productType="1"/>
  <Product GameKey="no_ads" productID="vemt_no_ads" productType="0"/>
  <Product GameKey="vip" productID="vemt_vip_month" productType="2"/>
</Products>)";

// What one delivery gave (a GameKey, or a product id for a procedure by
// product ids), and for which order.
struct Grant {
    std::string product, orderId;
    ZelSDK::CommdityChannel channel;
};

// What every test procedure records, over either procedure base.
template <class Base>
class Recording : public Base {
public:
    using Grant = PurchaseTesting::Grant;
    std::vector<Grant> grants;
    // Grants of every procedure of a run, across restarts.
    std::vector<Grant>* runGrants = nullptr;
    std::vector<bool> overs; // ProductBuyOver, in order
    bool giveUpOnTimeout = true;
    int timeouts = 0;
    // Where SendOrderServer goes (the rig's verification server).
    std::function<void(const std::vector<ZelSDK::ServerOrderInfo>&)> toServer;

    int GrantsOf(const std::string& product) const {
        int n = 0;
        for (const auto& g : grants) n += g.product == product;
        return n;
    }

protected:
    void Record(const std::string& product, ZelSDK::CommdityChannel channel) {
        grants.push_back({product, this->DeliveringOrderId(), channel});
        if (runGrants) runGrants->push_back(grants.back());
    }
    void SendOrderServer(const std::vector<ZelSDK::ServerOrderInfo>& orders) override {
        if (toServer) toServer(orders);
    }
    void ProductBuyOver(bool success) override { overs.push_back(success); }
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
    void ShowTimeoutChoice(std::function<void()> waitOn, std::function<void()> giveUp) override {
        ++timeouts;
        (giveUpOnTimeout ? giveUp : waitOn)();
    }
};

// The procedure by GameKeys; a grant records the key.
class RecordingProcedure : public Recording<ZelSDK::IapNewProcedureBase> {
public:
    std::vector<std::pair<std::string, int>> ownership; // GameKey, state
    std::map<std::string, int> takenBack;
    bool refuseGrants = false;

    using IapNewProcedureBase::HaveCommodity;
    bool Buy(const std::string& key) { return RequestBuyProduct(key, "", false, false); }

protected:
    bool ReceiveConsumableCommodity(ZelSDK::CommdityChannel channel, const std::vector<std::string>& keys) override {
        if (refuseGrants) return false;
        for (const auto& key : keys) Record(key, channel);
        return true;
    }
    void TakeBackConsumable(const std::string& key, int count) override { takenBack[key] += count; }
    void ReshNonConsumableState(const std::string&) override {}
    void ReshNonConsumableState(const std::string& key, int state) override { ownership.emplace_back(key, state); }
};

// The procedure by product ids; a grant records the product id, and a
// restore (one grant per id) the channel RestoreOrders.
class ProductIdProcedure : public Recording<ZelSDK::IapProcedureBase> {
public:
    struct Subscription {
        std::string productID;
        int state;
        std::string expiresDate;
    };
    std::vector<Subscription> subscriptions;

    using IapProcedureBase::CheckProductId;
    using IapProcedureBase::GetCurrProductId;
    // As a game's button would: its key read through the table.
    bool Buy(const std::string& key) {
        const ZelSDK::ProductData* row = GetProductByGameKey(key);
        const std::string productID = GetCurrProductId(key);
        return !productID.empty() && RequestBuyProduct(productID, row->productType == ZelSDK::IapDefine::subscription, "", false, false);
    }

protected:
    void SendProduct(const std::string& productID) override { Record(productID, ZelSDK::CommdityChannel::Buy); }
    void SubscriptionResult(const std::string& productID, int state, const std::string& expiresDate) override {
        subscriptions.push_back({productID, state, expiresDate});
    }
    void SendRestoreOrdersProduct(const std::vector<std::string>& ids) override { RecordAll(ids, ZelSDK::CommdityChannel::RestoreOrders); }
    void SendFixOrdersProduct(const std::vector<std::string>& ids) override { RecordAll(ids, ZelSDK::CommdityChannel::FixOrders); }
    void SendFailedOrdersProduct(const std::vector<std::string>& ids) override { RecordAll(ids, ZelSDK::CommdityChannel::FailedOrders); }

private:
    void RecordAll(const std::vector<std::string>& ids, ZelSDK::CommdityChannel channel) {
        for (const auto& id : ids) Record(id, channel);
    }
};

// A payment sheet the test answers.
class HeldPrompt {
public:
    Platform::PaymentPrompt Sheet() {
        return [this](const Platform::PaymentRequest& request, std::function<void(bool)> answer) { ShowPayment(request, std::move(answer)); };
    }
    void ShowPayment(const Platform::PaymentRequest& request, std::function<void(bool)> answer) {
        shown.push_back(request);
        pending = std::move(answer);
    }
    void Answer(bool approved) {
        auto answer = std::move(pending);
        pending = nullptr;
        if (answer) answer(approved);
    }
    std::vector<Platform::PaymentRequest> shown;
    std::function<void(bool)> pending;
};

// A verification server as a game would run one: it asks the store whether
// an order is paid, grants a paid one once however often it is sent, and
// answers after delaySeconds; it loses the share `lose` of its answers.
// It also counts what the game sends while an answer is still on its way.
class VerifyingServer {
public:
    struct Received {
        ZelSDK::ServerOrderInfo order;
        double dueAt;
    };
    double delaySeconds = 0;
    double lose = 0;
    std::map<std::string, int> sends;         // by order id
    std::map<std::string, int> sentWhileOpen; // sent again before its answer left
    std::vector<Grant> grants;
    std::mt19937 random{7};

    void Receive(const std::vector<ZelSDK::ServerOrderInfo>& orders, double now) {
        for (const auto& order : orders) {
            ++sends[order.orderNo];
            if (open_.count(order.orderNo)) ++sentWhileOpen[order.orderNo];
            open_.insert(order.orderNo);
            inbox_.push_back({order, now + delaySeconds});
        }
    }
    // Answers what is due; the store says what is paid.
    void Answer(double now, Platform::SimulatedStore& store, ZelSDK::IIap& procedure) {
        std::vector<Received> due;
        std::erase_if(inbox_, [&](const Received& r) { return r.dueAt <= now && (due.push_back(r), true); });
        for (const Received& received : due) {
            const std::string& id = received.order.orderNo;
            open_.erase(id);
            const auto order = store.orders().find(id);
            const bool paid = order != store.orders().end() && order->second.status == Platform::SimulatedStore::Status::Paid;
            const auto channel = static_cast<ZelSDK::CommdityChannel>(received.order.commdityChannel);
            if (paid && !granted_.count(id)) {
                granted_.insert(id);
                grants.push_back({order->second.productID, id, channel});
            }
            if (std::uniform_real_distribution<double>(0, 1)(random) < lose) continue;
            procedure.ReceiveServerBuyResult(id, channel, paid ? 0 : 1);
        }
    }

private:
    std::vector<Received> inbox_;
    std::set<std::string> open_;
    std::set<std::string> granted_;
};

template <class Procedure>
class BasicPurchaseRig {
public:
    explicit BasicPurchaseRig(const nlohmann::json& settings = nlohmann::json::object(), const std::string& table = kTable)
        : host(settings, false) {
        ZelSDK::IapManager::RegisterWithSdk();
        ZelSDK::ZelSDKManager::InitSDK();
        host.Frames(2);
        tablePath = host.folder + "/ProductConfigs.xml";
        std::ofstream(tablePath) << table;
        Start();
    }
    ~BasicPurchaseRig() { procedure.reset(); }

    // A new procedure, as after a restart of the game.
    void Start() {
        procedure = std::make_unique<Procedure>();
        procedure->runGrants = &runGrants;
        procedure->IsUserServer = serverMode;
        procedure->toServer = [this](const std::vector<ZelSDK::ServerOrderInfo>& orders) { server.Receive(orders, Now()); };
        procedure->ProductConfigsUrl = "file://" + tablePath;
        procedure->InitIap(false, false);
        for (int i = 0; i < 50 && !procedure->IsInited(); ++i) host.Frames(1);
    }
    // Frames of 20 ms on the game clock and the platform's clock together.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            host.clockMs += 20;
            host.Frames(1);
            server.Answer(Now(), store(), *procedure);
        }
    }
    double Now() const { return Kelvo::Time::unscaledTime(); }
    // Purchases verified by the server from the next Start on.
    void UseServer() {
        serverMode = true;
        Start();
    }
    Platform::SimulatedStore& store() { return host.platform->store(); }
    bool Buy(const std::string& key) { return procedure->Buy(key); }
    int Acks(const std::string& orderId) { return store().orders().at(orderId).acknowledgements; }
    // Order ids have one length and grow, so the last in the map is the newest.
    std::string LastOrder() { return store().orders().empty() ? std::string() : store().orders().rbegin()->first; }
    void Message(const std::string& method, const std::string& text) {
        Kelvo::SceneMessages::Send(Platform::SimulatedPlatform::HostObject, method, text);
        host.Frames(1);
    }

    SdkTesting::SdkTestHost host;
    std::string tablePath;
    std::unique_ptr<Procedure> procedure;
    std::vector<Grant> runGrants;
    bool serverMode = false;
    VerifyingServer server;
};

using PurchaseRig = BasicPurchaseRig<RecordingProcedure>;

} // namespace PurchaseTesting
