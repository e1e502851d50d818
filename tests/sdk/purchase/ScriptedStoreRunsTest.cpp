// Random runs against a store that loses, delays and repeats its answers and
// its acknowledgements: whatever happens, every paid order is delivered
// exactly once, nothing unpaid is delivered, and each purchase the game
// started ends with one notification. Both procedure bases run the same
// scripts: the guarantees belong to the purchase road, not to a variant.
#include "tests/sdk/purchase/PurchaseRig.h"

#include <gtest/gtest.h>

#include <random>

using namespace PurchaseTesting;
using Payment = Platform::SimulatedStore::Payment;

namespace {

template <class Procedure>
class ScriptedStoreRunsTest : public ::testing::Test {};
using Procedures = ::testing::Types<RecordingProcedure, ProductIdProcedure>;
TYPED_TEST_SUITE(ScriptedStoreRunsTest, Procedures);

// With a verification server the server grants; it loses and delays its
// answers too.
TYPED_TEST(ScriptedStoreRunsTest, PaidOrdersAreDeliveredExactlyOnce) {
    for (const bool server : {false, true})
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(std::string(server ? "server, " : "") + "seed " + std::to_string(seed));
        BasicPurchaseRig<TypeParam> rig;
        if (server) {
            rig.UseServer();
            rig.server.lose = 0.15;
            rig.server.delaySeconds = seed % 3 * 4;
            rig.server.random.seed(seed);
        }
        rig.procedure->WaitTimeoutSeconds = 8;
        rig.store().SetFaults({0.15, 0.15, 0.15}, seed);
        rig.store().delaySeconds = 6;
        std::mt19937 random(seed);
        const Payment outcomes[] = {Payment::Approve, Payment::Decline, Payment::Delay, Payment::Lose, Payment::Duplicate};
        int started = 0; // by the current procedure
        for (int step = 0; step < 12; ++step) {
            rig.store().duplicateListEntries = random() % 3 == 0;
            rig.store().loseAcknowledgements = random() % 4 == 0 ? 1 : 0;
            if (random() % 5 == 0) rig.store().AddPaidOrder("vemt_gold_5000"); // bought elsewhere
            rig.store().QueuePayments({outcomes[random() % 5]});
            if (rig.Buy("gold")) ++started;
            rig.Run(2 + random() % 5);
            if (random() % 6 == 0) {
                rig.Start(); // the game restarts mid-run
                rig.procedure->WaitTimeoutSeconds = 8;
                started = 0;
            }
        }
        rig.store().SetFaults({}, seed);
        rig.store().loseAcknowledgements = 0;
        rig.server.lose = 0;
        rig.Run(server ? 80 : 40); // the polls settle what is left

        std::map<std::string, int> delivered;
        for (const auto& grant : server ? rig.server.grants : rig.runGrants) ++delivered[grant.orderId];
        if (server) { EXPECT_TRUE(rig.runGrants.empty()) << "the server grants, not the game"; }
        const auto& orders = rig.store().orders();
        for (const auto& [id, order] : orders) {
            const bool paid = order.status == Platform::SimulatedStore::Status::Paid;
            EXPECT_EQ(delivered.count(id) ? delivered[id] : 0, paid ? 1 : 0) << id;
            if (paid) {
                EXPECT_GE(order.acknowledgements, 1) << id;
            }
        }
        for (const auto& [id, count] : delivered) EXPECT_TRUE(orders.count(id)) << "delivered an order the store never made: " << id;
        EXPECT_EQ(rig.procedure->overs.size(), static_cast<size_t>(started)) << "one notification per purchase";
        EXPECT_FALSE(rig.procedure->IsBuying());
    }
}

} // namespace
