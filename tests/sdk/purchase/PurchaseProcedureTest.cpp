// The purchase procedure against the scripted store: one purchase at a time,
// each answer matched to its own order, delivery exactly once for paid
// orders only, and one end-of-purchase notification per purchase.
#include "tests/sdk/purchase/PurchaseRig.h"

#include "sdk/purchase/IapHooks.h"
#include "sdk/purchase/IapJson.h"
#include "sdk/purchase/PriceText.h"
#include "sdk/purchase/ProductConfigs.h"

#include <gtest/gtest.h>

using namespace PurchaseTesting;
using Payment = Platform::SimulatedStore::Payment;
using ZelSDK::CommdityChannel;

namespace {

// ---- plain records -------------------------------------------------------------------

TEST(PurchaseRecordsTest, PriceTextIsReadExactly) {
    // Pairs of price text and hundredths. 0.29 and 1.15 catch floating-point work: 0.29 * 100 is
    // slightly below 29 in a double and would be cut to 28. Extra decimals are cut, not rounded
    // (1.999 gives 199), and missing ones are filled up (4.5 gives 450). Unreadable text and
    // amounts too large for an int give 0.
    const std::pair<const char*, int> cases[] = {{"0.29", 29}, {"1.15", 115}, {"0.99", 99}, {"4.5", 450}, {"12", 1200},
                                                 {"1.999", 199}, {" 2.30 ", 230}, {"-0.29", -29}, {"abc", 0}, {"", 0},
                                                 {"1.2.3", 0}, {".", 0}, {"99999999999", 0}};
    for (const auto& [text, hundredths] : cases) EXPECT_EQ(ZelSDK::PriceText::ToHundredths(text), hundredths) << text;
}

TEST(PurchaseRecordsTest, AnswersKeepLongNumbersAsWritten) {
    // The order id has 25 digits, more than a 64-bit integer or a double can hold exactly, so
    // numbers must be kept as their source text. The same rule preserves the last zero of 0.10.
    const auto order = ZelSDK::IapJson::Object(R"({"orderId":9007199254740993123456789,"n":12,"f":0.10})");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->Get("orderId"), "9007199254740993123456789");
    EXPECT_EQ(order->Get("f"), "0.10");
    // Callers may see either no list or an empty one for these texts. Entries that are not
    // objects, such as 1 and "x", are left out rather than handed on as blank records.
    for (const char* text : {"", "null", "[null]", "[1, \"x\"]", "{broken"}) {
        const auto list = ZelSDK::IapJson::Objects(text);
        EXPECT_TRUE(!list || list->empty()) << text;
    }
}

TEST(PurchaseRecordsTest, ProductTableLookups) {
    ZelSDK::ProductConfigs table;
    // Rows a and b share product id p1, and the last row repeats key a. Two rows remain, and a
    // lookup by p1 finds the first of them, a.
    const std::string xml = R"(<Products><A GameKey="a" productID="p1" productType="1" GameName="g1"/>
        <B GameKey="b" productID="p1" productType="0" GameName="g2"/><C GameKey="a" productID="p9"/></Products>)";
    const std::vector<std::uint8_t> bytes(xml.begin(), xml.end());
    ASSERT_EQ(table.ParseProductConfigsXml(&bytes), ZelSDK::ProductConfigs::Parse::Loaded);
    EXPECT_EQ(table.rows().size(), 2u) << "a repeated key keeps the first row";
    EXPECT_EQ(table.GetProductByProductId("p1")->GameKey, "a");
    EXPECT_FALSE(table.productKey);
    const std::vector<std::uint8_t> broken{'<', 'P'};
    EXPECT_EQ(table.ParseProductConfigsXml(&broken), ZelSDK::ProductConfigs::Parse::Malformed);
    // A null pointer is accepted and reported apart from broken text, so a caller can tell absent
    // data from damaged data.
    EXPECT_EQ(table.ParseProductConfigsXml(nullptr), ZelSDK::ProductConfigs::Parse::NoBytes);
}

// ---- one purchase ----------------------------------------------------------------------

TEST(PurchaseProcedureTest, ApprovedPaymentDeliversOnceAndAcknowledges) {
    PurchaseRig rig;
    ASSERT_TRUE(rig.procedure->IsInited());
    // The store reports this payment's success more than once. The grant and the ending must still
    // happen once, while the acknowledgement may be repeated.
    rig.store().QueuePayments({Payment::Duplicate});
    ASSERT_TRUE(rig.Buy("gold"));
    rig.Run(1);
    const std::string order = rig.LastOrder();
    ASSERT_EQ(rig.procedure->grants.size(), 1u);
    EXPECT_EQ(rig.procedure->grants[0].orderId, order);
    EXPECT_EQ(rig.procedure->grants[0].channel, CommdityChannel::Buy);
    EXPECT_EQ(rig.procedure->overs, std::vector<bool>{true});
    EXPECT_GE(rig.Acks(order), 1);
    rig.Run(12); // polls find nothing more to do
    EXPECT_EQ(rig.procedure->grants.size(), 1u);
    // The record is kept under the order id. It is what later polls and repeated answers are
    // compared with, so it must outlast the purchase itself.
    EXPECT_EQ(rig.procedure->HandledOrders().at(order), "delivered");
}

TEST(PurchaseProcedureTest, EveryFailedPurchaseEndsWithOneNotificationAndNoGrant) {
    // before prepares the store ahead of the purchase and after acts while the purchase is in
    // progress. The split is needed because Buy itself succeeds in all five cases and the failure
    // comes later.
    struct Case {
        const char* name;
        std::function<void(PurchaseRig&, HeldPrompt&)> before, after;
    };
    const auto none = [](PurchaseRig&, HeldPrompt&) {};
    // Puts a held payment sheet in front of the player, so the purchase stays open until the test
    // answers it.
    const auto holdPayment = [](PurchaseRig& rig, HeldPrompt& prompt) { rig.store().SetPrompt(prompt.Sheet()); };
    const Case cases[] = {
        {"declined", [](PurchaseRig& rig, HeldPrompt&) { rig.store().QueuePayments({Payment::Decline}); }, none},
        {"declined by the player", holdPayment, [](PurchaseRig& rig, HeldPrompt& prompt) {
             // Gives the order time to reach the payment sheet. An answer before that would have
             // no prompt to act on.
             rig.Run(0.1);
             prompt.Answer(false);
         }},
        {"order refused", [](PurchaseRig& rig, HeldPrompt&) { rig.store().refuseOrders = true; }, none},
        {"no answer until the timeout", [](PurchaseRig& rig, HeldPrompt& prompt) {
             rig.store().SetPrompt(prompt.Sheet());
             // Shorter than the 4 seconds run below, so the unanswered purchase times out within
             // the test.
             rig.procedure->WaitTimeoutSeconds = 2;
         }, none},
        {"the game exits while waiting", holdPayment,
         [](PurchaseRig&, HeldPrompt&) { Framework::MsgDispatcher::SendMessage("DodeZazuExitLogic"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseRig rig;
        HeldPrompt prompt;
        c.before(rig, prompt);
        ASSERT_TRUE(rig.Buy("gold"));
        c.after(rig, prompt);
        rig.Run(4);
        // Exactly one entry, false. A decline, a refusal, a timeout and a game exit all end by the
        // same notification, and none of them leaves the procedure busy.
        EXPECT_EQ(rig.procedure->overs, std::vector<bool>{false});
        EXPECT_TRUE(rig.procedure->grants.empty());
        EXPECT_FALSE(rig.procedure->IsBuying());
        // prompt is declared after rig and so is destroyed first. The store lets go of the sheet
        // before that happens.
        rig.store().SetPrompt(nullptr);
    }
}

TEST(PurchaseProcedureTest, SecondPurchaseWhileOneIsInProgressIsRefused) {
    PurchaseRig rig;
    HeldPrompt prompt;
    rig.store().SetPrompt(prompt.Sheet());
    ASSERT_TRUE(rig.Buy("gold"));
    rig.Run(0.1);
    // The refusal comes before an order is placed, as the store's single order shows. The purchase
    // in progress is untouched and can still succeed below.
    EXPECT_FALSE(rig.Buy("no_ads"));
    EXPECT_EQ(rig.store().orders().size(), 1u);
    prompt.Answer(true);
    rig.Run(1);
    ASSERT_EQ(rig.procedure->grants.size(), 1u);
    EXPECT_EQ(rig.procedure->grants[0].product, "gold");
    EXPECT_FALSE(rig.procedure->HaveCommodity("no_ads"));
    EXPECT_EQ(rig.procedure->overs, std::vector<bool>{true});
}

TEST(PurchaseProcedureTest, AnswersForOtherOrdersLeaveThePurchaseAlone) {
    PurchaseRig rig;
    HeldPrompt prompt;
    rig.store().SetPrompt(prompt.Sheet());
    ASSERT_TRUE(rig.Buy("gold"));
    // Sent before the real answer to the order request has been handled. It must neither end the
    // purchase nor take the place of that answer.
    rig.Message("startNewOrderCallback", "{garbled");
    rig.Run(0.1);
    const std::string order = rig.LastOrder();
    EXPECT_EQ(rig.procedure->CurrentOrderId(), order) << "the garbled answer did not replace the real order";
    // Both a failure and a success for id 1234 are sent. Neither id matches the current order, so
    // they may not end or deliver this purchase.
    rig.Message("payFailedCallback", R"({"orderId":"1234","errorMsg":"stale"})");
    rig.Message("platSucceedCallback", R"({"orderId":"1234"})");
    // Here the id is the right one, but the player has not paid. A success message alone is not
    // enough: the order must also be paid in the store before it is delivered.
    rig.store().SendSuccess(order); // never charged
    // Long enough for a failed-order poll to run as well, which must not deliver the unpaid order
    // either.
    rig.Run(6);
    EXPECT_TRUE(rig.procedure->IsBuying());
    EXPECT_TRUE(rig.procedure->grants.empty());
    EXPECT_TRUE(rig.procedure->overs.empty());
    prompt.Answer(true);
    rig.Run(1);
    EXPECT_EQ(rig.procedure->GrantsOf("gold"), 1);
    EXPECT_EQ(rig.procedure->overs, std::vector<bool>{true});
}

TEST(PurchaseProcedureTest, LateSuccessAfterThePollIsNotGrantedAgain) {
    PurchaseRig rig;
    // The success is held back for 6 seconds, so the failed-order poll finds the paid order first
    // and delivers it. The late message then meets an order already handled.
    rig.store().delaySeconds = 6;
    rig.store().QueuePayments({Payment::Delay});
    ASSERT_TRUE(rig.Buy("gold"));
    rig.Run(12);
    EXPECT_EQ(rig.procedure->GrantsOf("gold"), 1);
    EXPECT_EQ(rig.procedure->overs, std::vector<bool>{true});
    // Shows that the late success was really sent during the run. Otherwise the single grant would
    // prove nothing about it.
    EXPECT_EQ(rig.store().pendingAnswers(), 0u);
}

TEST(PurchaseProcedureTest, LostAcknowledgementsAndRepeatedListsDeliverOnce) {
    struct Case {
        const char* name;
        bool fix;
        bool duplicateList;
    } cases[] = {{"failed order, ack lost", false, false}, {"fix order, ack lost", true, false}, {"list repeats every order", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseRig rig;
        rig.store().duplicateListEntries = c.duplicateList;
        // One acknowledgement is lost in the first two cases, so one of the orders is offered
        // again. In the third none is lost, and the repeats come from within the list itself.
        rig.store().loseAcknowledgements = c.duplicateList ? 0 : 1;
        const std::string a = rig.store().AddPaidOrder("vemt_gold_5000");
        // The same product as order a, on purpose. Repeats must be recognised by order id:
        // recognising them by product would lose the second paid order.
        const std::string b = rig.store().AddPaidOrder("vemt_gold_5000");
        // The comma joins both calls into the one statement governed by the if, so either both
        // orders are marked or neither is.
        if (c.fix) rig.store().MarkForFix(a), rig.store().MarkForFix(b);
        rig.Run(c.fix ? 65 : 12);
        EXPECT_EQ(rig.procedure->GrantsOf("gold"), 2) << "two orders, two grants";
        EXPECT_GE(rig.Acks(a), 1);
        EXPECT_GE(rig.Acks(b), 1);
        rig.Start(); // a restart remembers what was handled
        rig.Run(c.fix ? 35 : 6);
        EXPECT_TRUE(rig.procedure->grants.empty());
    }
}

TEST(PurchaseProcedureTest, OnlyFixOrdersTheStoreCallsPaidAreGranted) {
    PurchaseRig rig;
    rig.Run(1); // the first polls have found nothing
    // The object is left open so that each status can be appended before the closing brace.
    // clientStatus stays "0" throughout, and only platStatus changes.
    const std::string entry = R"({"orderNo":"777","prodId":"vemt_gold_5000","clientStatus":"0")";
    for (const char* status : {"", R"(,"platStatus":"")", R"(,"platStatus":"0")"}) {
        SCOPED_TRACE(status);
        // An entry that is not called paid is neither granted nor recorded as handled. Recording
        // it here would block the same order once the store reports it as paid.
        rig.Message("getFixOrdersByPlatCallback", "[" + entry + status + "}]");
        EXPECT_TRUE(rig.procedure->grants.empty());
        EXPECT_EQ(rig.procedure->HandledOrders().count("777"), 0u) << "left for the store to offer again";
    }
    // The same order 777, now with platStatus "1", is granted and recorded.
    rig.Message("getFixOrdersByPlatCallback", "[" + entry + R"(,"platStatus":"1"}])");
    EXPECT_EQ(rig.procedure->GrantsOf("gold"), 1);
    EXPECT_EQ(rig.procedure->HandledOrders().count("777"), 1u);
}

TEST(PurchaseProcedureTest, OrdersOfUnknownProductsStayUnacknowledged) {
    PurchaseRig rig;
    const std::string unknown = rig.store().AddPaidOrder("vemt_diamond_100");
    // Makes the game turn down grants, so a known product can fail too. The order must then be
    // treated like one for an unknown product and stay unacknowledged.
    rig.procedure->refuseGrants = true;
    const std::string refused = rig.store().AddPaidOrder("vemt_gold_5000");
    rig.Run(6);
    EXPECT_EQ(rig.Acks(unknown), 0);
    EXPECT_EQ(rig.Acks(refused), 0);
    EXPECT_GE(rig.host.Count("未找到商品信息"), 1);
    rig.procedure->refuseGrants = false;
    rig.Run(6);
    // The refused order was not recorded as handled, so a later poll offers it again and it is
    // granted once. The unknown product stays open as before.
    EXPECT_EQ(rig.procedure->GrantsOf("gold"), 1) << "offered again and delivered once it can be";
    EXPECT_EQ(rig.Acks(unknown), 0);
}

TEST(PurchaseProcedureTest, LongOrderIdsStayText) {
    PurchaseRig rig;
    rig.store().numericOrderIds = true;
    ASSERT_TRUE(rig.Buy("gold"));
    rig.Run(1);
    const std::string order = rig.LastOrder();
    // 25 digits do not fit a 64-bit integer. The grant, the acknowledgement and the handled record
    // must therefore carry the id as text, or they would name a different order.
    ASSERT_EQ(order.size(), 25u);
    ASSERT_EQ(rig.procedure->grants.size(), 1u);
    EXPECT_EQ(rig.procedure->grants[0].orderId, order);
    EXPECT_GE(rig.Acks(order), 1);
    EXPECT_EQ(rig.procedure->HandledOrders().count(order), 1u);
}

TEST(PurchaseProcedureTest, PaymentSupportIsAskedBeforeEachPurchase) {
    PurchaseRig rig;
    // The switch is read at each attempt: the first purchase is refused without placing an order,
    // and the next one succeeds as soon as the store supports payment.
    rig.store().supportPay = false;
    EXPECT_FALSE(rig.Buy("gold"));
    EXPECT_TRUE(rig.store().orders().empty());
    rig.store().supportPay = true;
    EXPECT_TRUE(rig.Buy("gold"));
}

TEST(PurchaseProcedureTest, UnfinishedOrderDialogAnswersZeroToContinueAndOneToDrop) {
    // The using declaration makes the inherited method public in Probe, so the test can call it
    // directly.
    struct Probe : RecordingProcedure {
        using RecordingProcedure::ShowUnFinishOrderTips;
    };
    ZelSDK::IapHooks& hooks = ZelSDK::IapHooks::Current();
    // hooks refers to the shared set, so a copy is kept and put back at the end. The replacements
    // capture local variables by reference and must not stay installed after the test.
    const ZelSDK::IapHooks saved = hooks;
    std::string shown;
    std::function<void()> yes, no;
    hooks.text = [](const std::string& key) { return "text of " + key; };
    hooks.showConfirm = [&](const std::string& content, std::function<void()> onYes, std::function<void()> onNo) {
        shown = content;
        yes = std::move(onYes);
        no = std::move(onNo);
    };
    Probe probe;
    std::vector<int> answers;
    probe.ShowUnFinishOrderTips([&](int answer) { answers.push_back(answer); });
    EXPECT_EQ(shown, "text of UnFinishOrderTips");
    // Both callbacks are run in turn to read their numbers: yes gives 0 to continue with the
    // order, no gives 1 to drop it.
    yes();
    no();
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
    hooks = saved;
}

// ---- verified by a server ----------------------------------------------------------------------

TEST(PurchaseServerTest, FixAndFailedOrdersGoToTheServerOnceAndAreAcknowledgedInTheirKind) {
    for (const bool fix : {true, false}) {
        SCOPED_TRACE(fix ? "fix orders" : "failed orders");
        PurchaseRig rig;
        rig.UseServer();
        // The poll offers the same order again while the server is still working on it. One send
        // per order shows that an open request is remembered.
        rig.server.delaySeconds = 8; // slower than the failed-order poll
        const std::string a = rig.store().AddPaidOrder("vemt_gold_5000");
        const std::string b = rig.store().AddPaidOrder("vemt_no_ads");
        if (fix) rig.store().MarkForFix(a), rig.store().MarkForFix(b);
        rig.Run(fix ? 70 : 30);
        const auto channel = fix ? CommdityChannel::FixOrders : CommdityChannel::FailedOrders;
        for (const std::string& id : {a, b}) {
            EXPECT_EQ(rig.server.sends[id], 1) << id;
            // Exactly one here, unlike the tests without a server: the order is acknowledged when
            // the server's answer is in, not each time the store lists it.
            EXPECT_EQ(rig.Acks(id), 1) << id;
            EXPECT_EQ(rig.procedure->HandledOrders().count(id), 1u) << id;
        }
        ASSERT_EQ(rig.server.grants.size(), 2u);
        EXPECT_EQ(rig.server.grants[0].channel, channel);
        EXPECT_TRUE(rig.procedure->grants.empty()) << "the server grants, not the game";
        rig.Start(); // a restart sends nothing again
        rig.Run(fix ? 35 : 6);
        // rig.server keeps its counts across the restart, so a total of 1 covers both runs.
        EXPECT_EQ(rig.server.sends[a], 1);
        EXPECT_TRUE(rig.server.sentWhileOpen.empty());
    }
}

TEST(PurchaseServerTest, AnOrderWhoseAnswerIsLostIsSentAgainAfterItsWait) {
    PurchaseRig rig;
    rig.UseServer();
    rig.server.lose = 1;
    const std::string order = rig.store().AddPaidOrder("vemt_gold_5000");
    // The polls go on listing the order during these 25 seconds, but it is held back because an
    // answer is still possible. The second send falls within the 15 seconds that follow.
    rig.Run(25);
    EXPECT_EQ(rig.server.sends[order], 1) << "not sent again while its answer may still come";
    EXPECT_EQ(rig.Acks(order), 0);
    rig.server.lose = 0;
    rig.Run(15);
    EXPECT_EQ(rig.server.sends[order], 2);
    EXPECT_EQ(rig.Acks(order), 1);
    // Two sends but one grant, so sending again after a lost answer does not deliver the product
    // twice.
    EXPECT_EQ(rig.server.grants.size(), 1u);
}

TEST(PurchaseServerTest, APurchaseEndsWithTheServersAnswer) {
    PurchaseRig rig;
    rig.UseServer();
    // Keeps the server silent well past the first second, so the purchase can be seen still open
    // after the store has already reported success.
    rig.server.delaySeconds = 7;
    // Used in order: the first purchase gets a repeated success, the second is declined.
    rig.store().QueuePayments({Payment::Duplicate, Payment::Decline});
    ASSERT_TRUE(rig.Buy("gold"));
    rig.Run(1);
    const std::string order = rig.LastOrder();
    EXPECT_TRUE(rig.procedure->IsBuying()) << "waits for the server";
    rig.Run(10);
    EXPECT_EQ(rig.procedure->overs, std::vector<bool>{true});
    EXPECT_EQ(rig.server.sends[order], 1) << "a repeated success and the poll send nothing more";
    ASSERT_EQ(rig.server.grants.size(), 1u);
    EXPECT_EQ(rig.server.grants[0].channel, CommdityChannel::Buy);
    EXPECT_EQ(rig.Acks(order), 1);
    ASSERT_TRUE(rig.Buy("gold"));
    rig.Run(10);
    EXPECT_EQ(rig.procedure->overs, (std::vector<bool>{true, false}));
    // The declined purchase ends with false and adds no grant on the server.
    EXPECT_EQ(rig.server.grants.size(), 1u);
}

// ---- owned products, restores, refunds, subscriptions ----------------------------------------

TEST(PurchaseProcedureTest, OwnedNonConsumableIsNotSoldAgainAndSurvivesARestart) {
    PurchaseRig rig;
    ASSERT_TRUE(rig.Buy("no_ads"));
    rig.Run(1);
    EXPECT_TRUE(rig.procedure->HaveCommodity("no_ads"));
    // Ownership is checked before an order is placed, so the store still has a single order.
    EXPECT_FALSE(rig.Buy("no_ads"));
    EXPECT_EQ(rig.store().orders().size(), 1u);
    rig.Start();
    // Read straight after the restart with no time run, so ownership comes from what was saved and
    // not from a new answer of the store.
    EXPECT_TRUE(rig.procedure->HaveCommodity("no_ads"));
    EXPECT_FALSE(rig.Buy("no_ads"));
}

TEST(PurchaseProcedureTest, RestoreBringsBackOwnershipButNoConsumables) {
    PurchaseRig rig;
    // The store lists the gold in its restore answer although it was delivered before. The
    // procedure must pass over it and still restore ownership of no_ads.
    rig.store().restoreIncludesConsumables = true;
    rig.store().AddPaidOrder("vemt_gold_5000");
    rig.store().AddPaidOrder("vemt_no_ads");
    rig.Run(1); // the failed-order poll delivers the gold once
    ASSERT_EQ(rig.procedure->GrantsOf("gold"), 1);
    rig.procedure->RequestRestoreBuy();
    rig.Run(1);
    EXPECT_EQ(rig.procedure->GrantsOf("gold"), 1);
    EXPECT_TRUE(rig.procedure->HaveCommodity("no_ads"));
}

TEST(PurchaseProcedureTest, PaymentAndRestoreSwitchesReadTheStoreAndTheRestoreButtonRestores) {
    using ZelSDK::SDKOpenFunction;
    PurchaseRig rig;
    ZelSDK::ZelSDKManager* sdk = ZelSDK::ZelSDKManager::Instance();
    for (bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        rig.store().supportPay = offered;
        rig.store().needRestore = offered;
        EXPECT_EQ(sdk->GetSDKOpenFunctionState(SDKOpenFunction::isSupportIap, true), offered);
        EXPECT_EQ(sdk->GetSDKOpenFunctionState(SDKOpenFunction::isNeedResotre, true), offered);
    }
    rig.store().needRestore = true;
    // The loop ended with the switch off. The store is asked again here so that the button is
    // bound with the restore function available and is shown.
    sdk->GetSDKOpenFunctionState(SDKOpenFunction::isNeedResotre, true);
    rig.store().AddOwnedOrder("vemt_no_ads");
    auto* button = Kelvo::SceneObject::Create("Restore")->AddComponent<ZelSDK::FunctionButton>();
    sdk->BindFunctionBtn(SDKOpenFunction::isNeedResotre, {button});
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    // Ownership is ruled out before the click, so that the restore started by the button is what
    // brings it.
    ASSERT_FALSE(rig.procedure->HaveCommodity("no_ads"));
    button->OnPointerClick();
    rig.Run(1);
    EXPECT_TRUE(rig.procedure->HaveCommodity("no_ads"));
}

TEST(PurchaseProcedureTest, RefundsTakeBackOnceAndTellTheGame) {
    PurchaseRig rig;
    ASSERT_TRUE(rig.Buy("gold"));
    rig.Run(1);
    const std::string gold = rig.LastOrder();
    rig.procedure->RequestRestoreBuy();
    ASSERT_TRUE(rig.Buy("no_ads"));
    rig.Run(1);
    const std::string noAds = rig.LastOrder();
    // None of these texts names an order. They must be passed over without taking anything back,
    // which the count of 1 for gold confirms at the end.
    for (const char* text : {"null", "", "[null]", "[{}]", "{"}) rig.Message("getRefundProductCallback", text);
    rig.store().Refund(gold);
    rig.store().Refund(noAds);
    ZelSDK::IapManager::Instance()->GetRefundProductStatic();
    rig.Run(0.1);
    // The same gold refund is handed in a second time, straight to the callback. The order has
    // been taken back already, so the count stays at 1.
    ZelSDK::IapManager::Instance()->getRefundProductCallback(
        nlohmann::json::array({{{"orderNo", gold}, {"prodId", "vemt_gold_5000"}}}).dump()); // repeated
    EXPECT_EQ(rig.procedure->takenBack["gold"], 1);
    EXPECT_FALSE(rig.procedure->HaveCommodity("no_ads"));
    // The game hears of a lost non-consumable through an ownership notice with 0, while a
    // consumable is reported as taken back.
    EXPECT_EQ(rig.procedure->ownership.back(), std::make_pair(std::string("no_ads"), 0));
    EXPECT_TRUE(rig.store().orders().at(gold).refundAcknowledged);
}

TEST(PurchaseProcedureTest, SubscriptionOrderWaitsForItsState) {
    PurchaseRig rig;
    HeldPrompt prompt;
    rig.store().SetPrompt(prompt.Sheet());
    // With state 0 the paid order may not be finished: no acknowledgement and no ending until a
    // usable state arrives.
    rig.store().SetSubscriptionState("vemt_vip_month", "0", "");
    ASSERT_TRUE(rig.Buy("vip"));
    rig.Run(0.1);
    prompt.Answer(true);
    rig.Run(1);
    const std::string order = rig.LastOrder();
    EXPECT_EQ(rig.Acks(order), 0) << "state unknown: not acknowledged";
    EXPECT_TRUE(rig.procedure->overs.empty());
    rig.store().SetSubscriptionState("vemt_vip_month", "1", "2026-12-31");
    rig.Run(6); // the failed-order poll asks again
    EXPECT_GE(rig.Acks(order), 1);
    EXPECT_TRUE(rig.procedure->HaveCommodity("vip"));
    EXPECT_EQ(rig.procedure->overs, std::vector<bool>{true});

    ASSERT_TRUE(rig.Buy("no_ads"));
    rig.Run(0.1);
    // The held prompt is still installed from the first purchase, so this payment needs its own
    // answer.
    prompt.Answer(true);
    rig.Run(1);
    // State 2 ends a subscription, but this answer names a non-consumable. Acting on the id alone
    // would take away a product the player owns for good.
    rig.Message("getSubscriptionResultCallBack", R"({"pProductID":"vemt_no_ads","iStatue":"2","expiresDate":""})");
    EXPECT_TRUE(rig.procedure->HaveCommodity("no_ads")) << "an expiry names no subscription";
}

} // namespace

namespace {

TEST(PurchaseProcedureTest, StoreFollowsItsSettingsFile) {
    // The payment list is used up first and the default applies afterwards: decline, approve, then
    // decline again. That gives the endings false, true, false and a single grant.
    PurchaseRig rig(nlohmann::json{{"store", {{"payments", {"decline", "approve"}}, {"defaultPayment", "decline"}}}});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.Buy("gold"));
        rig.Run(1);
    }
    EXPECT_EQ(rig.procedure->overs, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rig.procedure->GrantsOf("gold"), 1);
}

TEST(PurchaseProcedureTest, ProductsOwnedFromAnEarlierInstallComeBackOnlyByARestore) {
    // Three ids are listed but the store creates two orders, since it has no product for the last
    // one.
    PurchaseRig rig(nlohmann::json{{"store", {{"owned", {"vemt_no_ads", "vemt_vip_month", "no_such_product"}}}}});
    EXPECT_EQ(rig.store().orders().size(), 2u);
    // Orders from an earlier install are not offered as undelivered ones, so ownership stays
    // absent until the player asks for a restore.
    rig.Run(6); // the failed-order poll finds nothing to deliver
    EXPECT_FALSE(rig.procedure->HaveCommodity("no_ads"));
    EXPECT_FALSE(rig.procedure->HaveCommodity("vip"));
    rig.procedure->RequestRestoreBuy();
    rig.Run(1);
    EXPECT_TRUE(rig.procedure->HaveCommodity("no_ads"));
    EXPECT_TRUE(rig.procedure->HaveCommodity("vip")) << "the subscription is active";
    // The restore changes ownership without reporting a grant, so the game does not hand these
    // products out as new purchases.
    EXPECT_TRUE(rig.procedure->grants.empty());
    EXPECT_EQ(rig.store().orders().size(), 2u) << "nothing bought again";
}

} // namespace
