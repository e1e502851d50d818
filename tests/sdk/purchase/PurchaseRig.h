#pragma once
// A purchase procedure on the simulated store for one test: the SDK layer
// started with the purchase manager, a product table of one consumable
// (gold), one non-consumable (no_ads) and one subscription (vip), and a
// procedure that records every grant, ownership change and end of purchase.
#include "tests/sdk/SdkTestHost.h"

#include "engine/scene/SceneMessages.h"
#include "sdk/purchase/IapFiles.h"
#include "sdk/purchase/IapManager.h"
#include "sdk/purchase/IapNewProcedureBase.h"

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PurchaseTesting {

inline const char* kTable = R"(<?xml version="1.0"?>
<Products ProductKey="subs">
  <Product GameKey="gold" productID="vemt_gold_5000" productType="1"/>
  <Product GameKey="no_ads" productID="vemt_no_ads" productType="0"/>
  <Product GameKey="vip" productID="vemt_vip_month" productType="2"/>
</Products>)";

class RecordingProcedure : public ZelSDK::IapNewProcedureBase {
public:
    struct Grant {
        std::string GameKey, orderId;
        ZelSDK::CommdityChannel channel;
    };
    std::vector<Grant> grants;
    // Grants of every procedure of a run, across restarts.
    std::vector<Grant>* runGrants = nullptr;
    std::vector<bool> overs;                             // ProductBuyOver, in order
    std::vector<std::pair<std::string, int>> ownership; // GameKey, state
    std::map<std::string, int> takenBack;
    bool refuseGrants = false;
    bool giveUpOnTimeout = true;
    int timeouts = 0;

    using IapNewProcedureBase::HaveCommodity;
    int GrantsOf(const std::string& key) const {
        int n = 0;
        for (const auto& g : grants) n += g.GameKey == key;
        return n;
    }

protected:
    bool ReceiveConsumableCommodity(ZelSDK::CommdityChannel channel, const std::vector<std::string>& keys) override {
        if (refuseGrants) return false;
        for (const auto& key : keys) {
            grants.push_back({key, DeliveringOrderId(), channel});
            if (runGrants) runGrants->push_back(grants.back());
        }
        return true;
    }
    void TakeBackConsumable(const std::string& key, int count) override { takenBack[key] += count; }
    void ReshNonConsumableState(const std::string&) override {}
    void ReshNonConsumableState(const std::string& key, int state) override { ownership.emplace_back(key, state); }
    void ProductBuyOver(bool success) override { overs.push_back(success); }
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
    void ShowTimeoutChoice(std::function<void()> waitOn, std::function<void()> giveUp) override {
        ++timeouts;
        (giveUpOnTimeout ? giveUp : waitOn)();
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

class PurchaseRig {
public:
    explicit PurchaseRig(const nlohmann::json& settings = nlohmann::json::object(), const std::string& table = kTable)
        : host(settings, false) {
        ZelSDK::IapManager::RegisterWithSdk();
        ZelSDK::ZelSDKManager::InitSDK();
        host.Frames(2);
        tablePath = host.folder + "/ProductConfigs.xml";
        std::ofstream(tablePath) << table;
        Start();
    }
    ~PurchaseRig() { procedure.reset(); }

    // A new procedure, as after a restart of the game.
    void Start() {
        procedure = std::make_unique<RecordingProcedure>();
        procedure->runGrants = &runGrants;
        procedure->ProductConfigsUrl = "file://" + tablePath;
        procedure->InitIap(false, false);
        for (int i = 0; i < 50 && !procedure->IsInited(); ++i) host.Frames(1);
    }
    // Frames of 20 ms on the game clock and the platform's clock together.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            host.clockMs += 20;
            host.Frames(1);
        }
    }
    Platform::SimulatedStore& store() { return host.platform->store(); }
    bool Buy(const std::string& key) { return procedure->RequestBuyProduct(key, "", false, false); }
    int Acks(const std::string& orderId) { return store().orders().at(orderId).acknowledgements; }
    // Order ids have one length and grow, so the last in the map is the newest.
    std::string LastOrder() { return store().orders().empty() ? std::string() : store().orders().rbegin()->first; }
    void Message(const std::string& method, const std::string& text) {
        Kelvo::SceneMessages::Send(Platform::SimulatedPlatform::HostObject, method, text);
        host.Frames(1);
    }

    SdkTesting::SdkTestHost host;
    std::string tablePath;
    std::unique_ptr<RecordingProcedure> procedure;
    std::vector<RecordingProcedure::Grant> runGrants;
};

} // namespace PurchaseTesting
