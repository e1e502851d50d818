// The purchase procedure by product ids on the simulated store: every
// delivery reaches the game once, by its road (buy, fix, failed, restore,
// subscription state), and nothing is owned or taken back here.
#include "tests/sdk/purchase/PurchaseRig.h"

#include "framework/event/MsgDispatcher.h"
#include "sdk/purchase/IapManager.h"

#include <gtest/gtest.h>

using namespace PurchaseTesting;
using ZelSDK::CommdityChannel;
using Rig = BasicPurchaseRig<ProductIdProcedure>;

namespace {

TEST(ProductIdProcedureTest, BoughtProductsAreSentOnceByIdAndNothingIsOwned) {
    Rig rig;
    ASSERT_TRUE(rig.procedure->IsInited());
    // "no_ads" is bought twice on purpose. This procedure keeps no ownership, so the second
    // purchase goes through like the first and produces its own order and grant.
    for (const char* key : {"gold", "no_ads", "no_ads"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(rig.Buy(key));
        rig.Run(1);
        const std::string order = rig.LastOrder();
        ASSERT_FALSE(rig.procedure->grants.empty());
        EXPECT_EQ(rig.procedure->grants.back().orderId, order);
        EXPECT_EQ(rig.procedure->grants.back().channel, CommdityChannel::Buy);
        // At least one, not exactly one: an order may be acknowledged again when the store repeats
        // it, while the grant counts below stay exact.
        EXPECT_GE(rig.Acks(order), 1);
    }
    rig.Run(12); // the polls find nothing more to send
    EXPECT_EQ(rig.procedure->GrantsOf("vemt_gold_5000"), 1);
    EXPECT_EQ(rig.procedure->GrantsOf("vemt_no_ads"), 2) << "a non-consumable is sold again: the game decides";
    // Three purchases give three endings, all successful. The extra polling adds none.
    EXPECT_EQ(rig.procedure->overs, (std::vector<bool>{true, true, true}));
}

TEST(ProductIdProcedureTest, FixAndFailedOrdersAreSentByTheirOwnRoadOnceAcrossARestart) {
    for (const bool fix : {false, true}) {
        SCOPED_TRACE(fix ? "fix" : "failed");
        Rig rig;
        // The first acknowledgement gets lost, so the store still regards the order as open and
        // can offer it again. The single grant below then depends on the procedure remembering the
        // order id.
        rig.store().loseAcknowledgements = 1;
        const std::string order = rig.store().AddPaidOrder("vemt_gold_5000");
        if (fix) rig.store().MarkForFix(order);
        // The two kinds of order are polled at different rates. The fix road gets 65 seconds and
        // the failed road 12, long enough for the order to be offered again after the lost
        // acknowledgement.
        rig.Run(fix ? 65 : 12);
        ASSERT_EQ(rig.procedure->grants.size(), 1u);
        EXPECT_EQ(rig.procedure->grants[0].product, "vemt_gold_5000");
        EXPECT_EQ(rig.procedure->grants[0].orderId, order);
        EXPECT_EQ(rig.procedure->grants[0].channel, fix ? CommdityChannel::FixOrders : CommdityChannel::FailedOrders);
        EXPECT_GE(rig.Acks(order), 1);
        // Starts the procedure again on the same store. Its grants list begins empty, so an entry
        // after the next run would mean that the handled order was forgotten.
        rig.Start();
        rig.Run(fix ? 35 : 6);
        EXPECT_TRUE(rig.procedure->grants.empty());
    }
}

TEST(ProductIdProcedureTest, UnknownProductsAreNotSentAndStayUnacknowledged) {
    Rig rig;
    // This product id is not in the product table, so the paid order cannot be matched to anything
    // the game sells.
    const std::string order = rig.store().AddPaidOrder("vemt_diamond_100");
    rig.Run(6);
    EXPECT_TRUE(rig.procedure->grants.empty());
    // Leaving the order unacknowledged keeps it open in the store. Acknowledging it would end a
    // paid order that delivered nothing.
    EXPECT_EQ(rig.Acks(order), 0);
}

TEST(ProductIdProcedureTest, RestoreSendsOwnedProductsWithoutConsumablesOrANewPurchase) {
    Rig rig;
    // The store is told to list consumables as well, so it is the procedure that has to leave the
    // gold out.
    rig.store().restoreIncludesConsumables = true;
    rig.store().AddOwnedOrder("vemt_no_ads");
    rig.store().AddOwnedOrder("vemt_gold_5000");
    // Counted before the restore. The same number afterwards shows that restoring places no new
    // order.
    const size_t orders = rig.store().orders().size();
    rig.procedure->RequestRestore();
    rig.Run(1);
    ASSERT_EQ(rig.procedure->grants.size(), 1u);
    EXPECT_EQ(rig.procedure->grants[0].product, "vemt_no_ads");
    EXPECT_EQ(rig.procedure->grants[0].channel, CommdityChannel::RestoreOrders);
    EXPECT_EQ(rig.store().orders().size(), orders);
}

TEST(ProductIdProcedureTest, SubscriptionStatesReachTheGameAsTheStoreGivesThem) {
    Rig rig;
    // Set before the purchase, so the first state the procedure gets for this order is 0 and the
    // order cannot be finished yet.
    rig.store().SetSubscriptionState("vemt_vip_month", "0", "");
    ASSERT_TRUE(rig.Buy("vip"));
    rig.Run(1);
    const std::string order = rig.LastOrder();
    ASSERT_FALSE(rig.procedure->subscriptions.empty());
    EXPECT_EQ(rig.procedure->subscriptions.back().state, 0);
    EXPECT_EQ(rig.Acks(order), 0) << "state unknown: the order waits";
    EXPECT_TRUE(rig.procedure->grants.empty()) << "a subscription is not sent as a product";

    // With state 1 the next poll finishes the waiting order: it is acknowledged and the purchase
    // ends once, with success.
    rig.store().SetSubscriptionState("vemt_vip_month", "1", "2026-12-31");
    rig.Run(6);
    EXPECT_GE(rig.Acks(order), 1);
    EXPECT_EQ(rig.procedure->overs, std::vector<bool>{true});
    // A reference into the vector. It must not be used after another state arrives, because adding
    // an element can move the storage.
    const auto& last = rig.procedure->subscriptions.back();
    EXPECT_EQ(last.productID, "vemt_vip_month");
    EXPECT_EQ(last.state, 1);
    EXPECT_EQ(last.expiresDate, "2026-12-31");

    rig.store().SetSubscriptionState("vemt_vip_month", "2", "");
    const size_t before = rig.procedure->subscriptions.size();
    rig.procedure->CheckSubscriptionResult("vip");
    rig.Run(0.1);
    ASSERT_EQ(rig.procedure->subscriptions.size(), before + 1);
    EXPECT_EQ(rig.procedure->subscriptions.back().state, 2);
    // The count stays at before + 1, so the check for "gold" adds no state to the one reported for
    // "vip".
    rig.procedure->CheckSubscriptionResult("gold"); // not a subscription: the store is not asked
    rig.Run(0.1);
    EXPECT_EQ(rig.procedure->subscriptions.size(), before + 1);
}

TEST(ProductIdProcedureTest, RefundIsAcknowledgedAndChangesNothingInTheGame) {
    Rig rig;
    ASSERT_TRUE(rig.Buy("no_ads"));
    rig.Run(1);
    const std::string order = rig.LastOrder();
    // Taken after the purchase was granted, so the comparison below would show a grant added by
    // the refund.
    const size_t grants = rig.procedure->grants.size();
    rig.store().Refund(order);
    ZelSDK::IapManager::Instance()->GetRefundProductStatic();
    rig.Run(0.1);
    EXPECT_TRUE(rig.store().orders().at(order).refundAcknowledged);
    EXPECT_EQ(rig.procedure->grants.size(), grants);
    EXPECT_TRUE(rig.procedure->subscriptions.empty());
}

TEST(ProductIdProcedureTest, ProductIdsAreReadFromTheTable) {
    struct Case {
        const char* key;
        const char* productID;
        const char* expected; // GetCurrProductId
        bool matches;         // CheckProductId
        bool logged;
    };
    // Columns are key, product id, looked-up id, match and log. "gold" with "vemt_no_ads" is a
    // known key with the wrong id: it yields false without a log line. Only the unknown key "nope"
    // is logged.
    const Case cases[] = {
        {"gold", "vemt_gold_5000", "vemt_gold_5000", true, false},
        {"gold", "vemt_no_ads", "vemt_gold_5000", false, false},
        {"vip", "", "vemt_vip_month", false, false},
        {"nope", "", "", false, true},
    };
    Rig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" / ") + c.productID);
        EXPECT_EQ(rig.procedure->GetCurrProductId(c.key), c.expected);
        EXPECT_EQ(rig.procedure->CheckProductId(c.key, c.productID), c.matches);
        // Both lookups log under their own name, so for "nope" each of these two lines is expected
        // exactly once.
        EXPECT_EQ(rig.host.Count("GetCurrProductId错误,未找到GameKey[" + std::string(c.key) + "]"), c.logged ? 1 : 0);
        EXPECT_EQ(rig.host.Count("CheckProductId错误,未找到GameKey[" + std::string(c.key) + "]"), c.logged ? 1 : 0);
    }
    Framework::MsgDispatcher::SendMessage("DodeZazuExitLogic"); // the table is emptied
    EXPECT_EQ(rig.procedure->GetCurrProductId("gold"), "");
    EXPECT_FALSE(rig.procedure->CheckProductId("gold", "vemt_gold_5000"));
    EXPECT_EQ(rig.host.Count("GetCurrProductId错误,未找到GameKey[gold]"), 0) << "no table is not a missing key";
    // With the table gone the key cannot be turned into a product, so the purchase is refused at
    // the start.
    EXPECT_FALSE(rig.Buy("gold"));
}

} // namespace
