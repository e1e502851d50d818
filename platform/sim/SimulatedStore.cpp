/*
 * Plays an in-app store from memory: served Java methods read or change one map of orders, and
 * results return directly or as named text messages. An order starts as Created, Settle makes it
 * Paid or Declined, and the game's acknowledgement then marks it delivered. The failed, fix and
 * restore lists are filtered views of that same map. Answers normally leave through Send, which
 * may lose, delay or double them; delayed ones wait in a queue that Pump empties. RegisterAll
 * connects the handlers and puts a Pump in front of each one.
 */
#include "platform/sim/SimulatedStore.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Platform {
namespace {

using nlohmann::json;

// A call with too few arguments reads as empty text, so the handlers need no count check before
// they look something up.
std::string Text(const JavaArgs& args, size_t index) {
    return index < args.size() ? JavaAs<std::string>(args[index]) : std::string();
}

// The match is exact, so "Approve" is not found. For an unknown word Configure skips the queue
// entry or keeps the current default payment.
std::optional<SimulatedStore::Payment> PaymentNamed(const std::string& name) {
    static const std::map<std::string, SimulatedStore::Payment> names{
        {"ask", SimulatedStore::Payment::Ask},         {"approve", SimulatedStore::Payment::Approve},
        {"decline", SimulatedStore::Payment::Decline}, {"delay", SimulatedStore::Payment::Delay},
        {"lose", SimulatedStore::Payment::Lose},       {"duplicate", SimulatedStore::Payment::Duplicate}};
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// The built-in shelf: the game's product table lists these ids.
const SimulatedStore::Product kShelf[] = {
    {"vemt_gold_5000", "5000 Gold", "0.99", "USD", "1"},
    {"vemt_diamond_100", "100 Diamonds", "1.99", "USD", "1"},
    {"vemt_no_ads", "No Ads", "2.99", "USD", "0"},
    {"vemt_vip_month", "VIP Month", "4.99", "USD", "2"},
};

} // namespace

// The shelf is filled here so that Configure can already find the products named under "owned".
SimulatedStore::SimulatedStore(Hooks hooks) : hooks_(std::move(hooks)) {
    for (const Product& product : kShelf) AddProduct(product);
}

void SimulatedStore::Configure(const json& settings) {
    // The contains test has to come first: operator[] on a const json object must not be asked for
    // a key that is missing.
    if (!settings.is_object() || !settings.contains("store") || !settings["store"].is_object()) return;
    const json& store = settings["store"];
    try {
        // value() falls back on the member's present value, so a missing key changes nothing. A
        // value of the wrong type throws and lands in the handler below.
        supportPay = store.value("supportPay", supportPay);
        needRestore = store.value("needRestore", needRestore);
        refuseOrders = store.value("refuseOrders", refuseOrders);
        delaySeconds = store.value("delaySeconds", delaySeconds);
        duplicateListEntries = store.value("duplicateListEntries", duplicateListEntries);
        restoreIncludesConsumables = store.value("restoreIncludesConsumables", restoreIncludesConsumables);
        if (auto found = PaymentNamed(store.value("defaultPayment", std::string("ask")))) defaultPayment = *found;
        // Words are appended in payment order and unknown ones leave no gap: ["approve", "later",
        // "lose"] queues approve, then lose.
        for (const auto& name : store.value("payments", std::vector<std::string>{}))
            if (auto found = PaymentNamed(name)) payments_.push_back(*found);
        // Each id is looked up at once, so a product that a test adds itself must be added before
        // the settings are read.
        for (const auto& productID : store.value("owned", std::vector<std::string>{})) AddOwnedOrder(productID);
        if (store.contains("faults") && store["faults"].is_object()) {
            const json& faults = store["faults"];
            // The rates go in by position, in the member order of Faults: lose, delay, duplicate.
            // A missing rate is 0 and never fires.
            SetFaults({faults.value("lose", 0.0), faults.value("delay", 0.0), faults.value("duplicate", 0.0)},
                      faults.value("seed", 1u));
        }
    } catch (const json::exception& error) {
        Kelvo::Log::Warning(std::string("Platform: store settings unreadable, defaults kept: ") + error.what());
    }
}

// Setting the seed together with the rates restarts the rolls, so the same seed and the same
// sequence of answers give the same faults.
void SimulatedStore::SetFaults(Faults faults, std::uint32_t seed) {
    faults_ = faults;
    random_.seed(seed);
}

// A product with an id already on the shelf replaces the earlier one.
void SimulatedStore::AddProduct(Product product) {
    const std::string id = product.productID;
    products_[id] = std::move(product);
}

// The pointer leads into the map itself and stays valid while other products are added.
const SimulatedStore::Product* SimulatedStore::FindProduct(const std::string& productID) const {
    auto it = products_.find(productID);
    return it == products_.end() ? nullptr : &it->second;
}

// The ids come in map order, which is the order of creation because NewOrderId pads them to one
// width.
std::vector<std::string> SimulatedStore::PaidOrders() const {
    std::vector<std::string> paid;
    for (const auto& [id, order] : orders_)
        if (order.status == Status::Paid) paid.push_back(id);
    return paid;
}

// ---- answers ------------------------------------------------------------------------------

void SimulatedStore::Deliver(const std::string& method, const std::string& text) { hooks_.answer(method, text); }

// The rolls come one after another, so each rate applies only to answers that got past the one
// before. With 0.1 for all three, 10% are lost, 9% delayed (0.9 * 0.1) and 8.1% doubled (0.81 *
// 0.1).
void SimulatedStore::Send(const std::string& method, const std::string& text, bool faultable) {
    if (faultable && faults_) {
        std::uniform_real_distribution<double> roll(0, 1);
        if (roll(random_) < faults_->lose) return;
        if (roll(random_) < faults_->delay) {
            // A delay of 6 seconds is due 6000 ms from now. When due, the answer goes out through
            // Deliver, so it is not rolled a second time.
            delayed_.push_back({hooks_.nowMs() + static_cast<std::int64_t>(delaySeconds * 1000), method, text});
            return;
        }
        // This is the extra copy; the regular one follows below.
        if (roll(random_) < faults_->duplicate) Deliver(method, text);
    }
    Deliver(method, text);
}

void SimulatedStore::Pump() {
    const std::int64_t now = hooks_.nowMs();
    // Due answers leave the queue before the first one is delivered. The answer hook may lead back
    // into the store, and a nested call could then change delayed_ or pump again without
    // disturbing this loop or sending an answer twice.
    std::vector<Delayed> due;
    // Waiting answers move to the front, due ones to the back, and both groups keep their queue
    // order. At 7000, entries due at 9000, 7000 and 6500 leave 9000 waiting and send 7000, then
    // 6500.
    auto split = std::stable_partition(delayed_.begin(), delayed_.end(), [now](const Delayed& d) { return d.dueMs > now; });
    due.assign(split, delayed_.end());
    delayed_.erase(split, delayed_.end());
    for (const Delayed& answer : due) Deliver(answer.method, answer.text);
}

// The quotes are cut from the finished text because a JSON number could not carry all 25 digits.
// The search keys begin with a quote, so "platOrderNo" does not match and stays a string.
std::string SimulatedStore::OrderText(const json& object) const {
    std::string text = object.dump();
    if (!numericOrderIds) return text;
    // Bare numbers, as some stores send them.
    for (const char* key : {"\"orderId\":\"", "\"orderNo\":\""}) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            // The key text ends with the value's opening quote. In "orderNo":"9007" found at 0,
            // the key has 11 characters, so open is 10 and close is 15.
            const size_t open = at + std::string(key).size() - 1;
            const size_t close = text.find('"', open + 1);
            // The closing quote goes first; erasing the opening one would shift close by one.
            text.erase(close, 1);
            text.erase(open, 1);
        }
    }
    return text;
}

std::string SimulatedStore::NewOrderId() {
    // 25 digits: more than a double holds.
    std::string digits = std::to_string(nextOrder_++);
    // The first id is 9007199254 followed by 000000000000001. The min keeps the unsigned
    // subtraction from wrapping once the counter has more than 15 digits.
    return "9007199254" + std::string(15 - std::min<size_t>(15, digits.size()), '0') + digits;
}

// ---- orders and payments ---------------------------------------------------------------------

void SimulatedStore::PlaceOrder(const std::string& productID) {
    const Product* product = FindProduct(productID);
    // A refusal is an answer with an empty order id. It skips OrderText, which would strip the
    // quotes of the empty id and leave no value in the JSON.
    if (refuseOrders || !product || !supportPay) {
        Send("startNewOrderCallback", json{{"orderId", ""}}.dump());
        return;
    }
    const std::string id = AddPaidOrder(productID);
    // AddPaidOrder records the order as paid. It has to go back to Created, since Settle ignores
    // an order in any other state.
    orders_[id].status = Status::Created;
    // The id is sent before the payment is settled, so that it normally reaches the game ahead of
    // the result. The payment goes on even if a fault drops this answer.
    Send("startNewOrderCallback", OrderText(json{{"orderId", id}}));

    Payment outcome = defaultPayment;
    // A queued outcome wins over the default and is used once. Refused orders have returned above
    // and use none up.
    if (!payments_.empty()) {
        outcome = payments_.front();
        payments_.pop_front();
    }
    if (outcome != Payment::Ask) {
        Settle(id, outcome);
        return;
    }
    if (!prompt_) {
        Settle(id, Payment::Approve);
        return;
    }
    // The prompt may answer after this method has returned, so the id is captured by value. The
    // store itself must still exist by then.
    prompt_({id, productID, product->title, product->price, product->currency},
            [this, id](bool approved) { Settle(id, approved ? Payment::Approve : Payment::Decline); });
}

void SimulatedStore::Settle(const std::string& orderId, Payment outcome) {
    auto it = orders_.find(orderId);
    // Only the first result for an order counts: a repeated prompt answer or an unknown id ends
    // here, so an order is never paid twice.
    if (it == orders_.end() || it->second.status != Status::Created) return;
    Order& order = it->second;
    if (outcome == Payment::Decline) {
        order.status = Status::Declined;
        Send("payFailedCallback", OrderText(json{{"orderId", orderId}, {"errorMsg", "payment declined"}}));
        return;
    }
    // Paid is recorded before the answer leaves, so an order whose answer is lost still shows up
    // in the failed-order list.
    order.status = Status::Paid;
    const Product& product = products_[order.productID];
    // The "json" member is itself JSON text: the inner object is dumped first, and a reader has to
    // parse twice.
    const std::string success =
        OrderText(json{{"orderId", orderId},
                       {"json", json{{"orderSign", "sig-" + orderId}, {"pltOrderNum", order.platOrderNo},
                                     {"productId", order.productID}, {"createTime", std::to_string(order.createdMs)},
                                     {"productPrice", product.price}}
                                    .dump()}});
    // Approve takes the default branch. A lost payment stays paid without an answer, and a delayed
    // one enters the queue directly, past the random faults. Duplicate sends here and again in the
    // default branch, and each copy rolls its own faults.
    switch (outcome) {
    case Payment::Lose: break;
    case Payment::Delay: delayed_.push_back({hooks_.nowMs() + static_cast<std::int64_t>(delaySeconds * 1000), "platSucceedCallback", success}); break;
    case Payment::Duplicate: Send("platSucceedCallback", success); [[fallthrough]];
    default: Send("platSucceedCallback", success); break;
    }
    StartSubscription(product);
}

void SimulatedStore::StartSubscription(const Product& product) {
    // An existing entry is kept, also one set by SetSubscriptionState, so buying again does not
    // move the expiry. Thirty days are 2,592,000,000 ms, more than a 32-bit int holds, hence the
    // LL.
    if (product.type == "2" && !subscriptions_.count(product.productID))
        subscriptions_[product.productID] = {"1", std::to_string(hooks_.nowMs() + 30LL * 24 * 3600 * 1000)};
}

void SimulatedStore::AddOwnedOrder(const std::string& productID) {
    const Product* product = FindProduct(productID);
    if (!product) {
        Kelvo::Log::Warning("Platform: the store sells no '" + productID + "'; it cannot be owned");
        return;
    }
    // Bought and delivered on an earlier install: only a restore brings it back.
    orders_[AddPaidOrder(productID)].acknowledgements = 1;
    // The one acknowledgement keeps the order out of the failed list and the unfinished check,
    // while the restore list does not look at acknowledgements.
    StartSubscription(*product);
}

// Neither checks the product nor sends an answer; the game finds such an order through the lists.
std::string SimulatedStore::AddPaidOrder(const std::string& productID) {
    Order order;
    order.orderId = NewOrderId();
    order.productID = productID;
    order.platOrderNo = "P" + order.orderId;
    order.createdMs = hooks_.nowMs();
    order.status = Status::Paid;
    const std::string id = order.orderId;
    orders_[id] = order;
    return id;
}

void SimulatedStore::Acknowledge(const std::string& orderId) {
    // With the counter at 2, the next two acknowledgements vanish, whatever id they carry, and the
    // third counts.
    if (loseAcknowledgements > 0) {
        --loseAcknowledgements;
        return;
    }
    if (auto it = orders_.find(orderId); it != orders_.end()) ++it->second.acknowledgements;
}

// Passes false for faultable, so a scripted success arrives at once and exactly once even while
// random faults are on.
void SimulatedStore::SendSuccess(const std::string& orderId) {
    Send("platSucceedCallback", OrderText(json{{"orderId", orderId}, {"json", ""}}), false);
}

void SimulatedStore::Refund(const std::string& orderId) {
    auto it = orders_.find(orderId);
    if (it == orders_.end() || it->second.status != Status::Paid) return;
    it->second.refunded = true;
    // Clearing the flag puts an order back on the refund list when it is refunded again after the
    // game had finished the first refund.
    it->second.refundAcknowledged = false;
}

void SimulatedStore::SetSubscriptionState(const std::string& productID, const std::string& iStatue, const std::string& expiresDate) {
    subscriptions_[productID] = {iStatue, expiresDate};
}

// ---- lists -----------------------------------------------------------------------------------

json SimulatedStore::ListEntry(const Order& order) const {
    // May be null, since AddPaidOrder accepts any product id; the entry then carries an empty
    // price.
    const Product* product = FindProduct(order.productID);
    return json{{"orderNo", order.orderId},
                {"prodId", order.productID},
                {"platStatus", order.status == Status::Paid ? "1" : "0"},
                {"clientStatus", order.acknowledgements > 0 ? "1" : "0"},
                {"orderSign", "sig-" + order.orderId},
                {"platOrderNo", order.platOrderNo},
                {"productId", order.productID},
                {"productPrice", product ? product->price : ""},
                {"platCreateTime", std::to_string(order.createdMs)}};
}

std::string SimulatedStore::ListText(const std::vector<const Order*>& listed) const {
    json list = json::array();
    for (const Order* order : listed) {
        list.push_back(ListEntry(*order));
        // The repeat follows its original directly, so a list of two orders becomes four entries.
        if (duplicateListEntries) list.push_back(ListEntry(*order));
    }
    return OrderText(list);
}

// ---- the Java side ------------------------------------------------------------------------------

void SimulatedStore::RegisterAll() {
    // Each handler runs behind a Pump, so overdue answers reach the game before the new call is
    // handled. The handler is captured by value because this helper is gone by the time the game
    // calls.
    const auto serve = [this](const char* method, std::function<JavaValue(const JavaArgs&)> handler) {
        hooks_.serve(method, [this, handler](const JavaArgs& args) {
            Pump();
            return handler(args);
        });
    };
    serve("isSupportPayStatic", [this](const JavaArgs&) { return JavaValue{supportPay}; });
    serve("hasUnFinishOrderStatic", [this](const JavaArgs& args) {
        const std::string productID = Text(args, 0);
        // Unfinished means paid but not acknowledged; an order still waiting for its prompt does
        // not count.
        const bool open = std::any_of(orders_.begin(), orders_.end(), [&](const auto& entry) {
            return entry.second.productID == productID && entry.second.status == Status::Paid && entry.second.acknowledgements == 0;
        });
        return JavaValue{open};
    });
    serve("newOrderInfoByGameStatic", [this](const JavaArgs& args) {
        PlaceOrder(Text(args, 0));
        return JavaValue{};
    });
    serve("buySuccessCallBackFormUserStatic", [this](const JavaArgs& args) {
        Acknowledge(Text(args, 0));
        return JavaValue{};
    });
    serve("fixOrderResultByPlatStatic", [this](const JavaArgs& args) {
        const std::string id = Text(args, 0);
        // A drop in the counter shows that Acknowledge swallowed this call. The order then stays
        // on the fix list and is offered again.
        const int before = loseAcknowledgements;
        Acknowledge(id);
        if (loseAcknowledgements == before) fixPending_.erase(id);
        return JavaValue{};
    });
    serve("getFailedOrdersByPlatStatic", [this](const JavaArgs&) {
        std::vector<const Order*> listed;
        // Orders marked for a fix are left out here, so one order does not appear in both lists.
        for (const auto& [id, order] : orders_)
            if (order.status == Status::Paid && order.acknowledgements == 0 && !fixPending_.count(id)) listed.push_back(&order);
        Send("getFailedOrdersByPlatCallback", ListText(listed));
        return JavaValue{};
    });
    serve("getFixOrdersByPlatStatic", [this](const JavaArgs&) {
        std::vector<const Order*> listed;
        // A marked id that has no order is skipped.
        for (const auto& id : fixPending_)
            if (auto it = orders_.find(id); it != orders_.end()) listed.push_back(&it->second);
        Send("getFixOrdersByPlatCallback", ListText(listed));
        return JavaValue{};
    });
    serve("isNeedResotreStatic", [this](const JavaArgs&) { return JavaValue{needRestore}; });
    serve("startRestoreStatic", [this](const JavaArgs&) {
        std::vector<const Order*> listed;
        for (const auto& [id, order] : orders_) {
            const Product* product = FindProduct(order.productID);
            // Type "1" products are left out unless restoreIncludesConsumables is set. Of the
            // built-in shelf, that leaves the "0" and "2" entries to restore.
            const bool owned = product && (product->type != "1" || restoreIncludesConsumables);
            if (order.status == Status::Paid && !order.refunded && owned) listed.push_back(&order);
        }
        Send("startRestoreStaticCallback", ListText(listed));
        return JavaValue{};
    });
    serve("getZhifuCheckIntervalStatic", [](const JavaArgs&) { return JavaValue{5}; });
    serve("getSubscriptionResultStatic", [this](const JavaArgs& args) {
        const std::string productID = Text(args, 0);
        auto it = subscriptions_.find(productID);
        // A product without a recorded state answers "0" with an empty date. SetSubscriptionState
        // can replace either text.
        const auto state = it == subscriptions_.end() ? std::pair<std::string, std::string>{"0", ""} : it->second;
        Send("getSubscriptionResultCallBack", json{{"pProductID", productID}, {"iStatue", state.first}, {"expiresDate", state.second}}.dump());
        return JavaValue{};
    });
    serve("getMarketTypeStatic", [](const JavaArgs&) { return JavaValue{1}; });
    serve("loadProductInfoStatic", [](const JavaArgs&) { return JavaValue{}; });
    serve("getProductInfoStatic", [this](const JavaArgs& args) {
        const Product* product = FindProduct(Text(args, 0));
        // An unknown product gives empty text, not an empty JSON object.
        if (!product) return JavaValue{std::string()};
        return JavaValue{json{{"sku", product->productID}, {"title", product->title}, {"description", product->title},
                              {"price", product->price}, {"priceCountryApiType", product->currency}}
                             .dump()};
    });
    serve("manageAllSubscriptionStatic", [](const JavaArgs&) { return JavaValue{}; });
    serve("manageSubscriptionStatic", [](const JavaArgs&) { return JavaValue{}; });
    serve("getRefundProductStatic", [this](const JavaArgs&) {
        json list = json::array();
        // A refund is listed in every answer until refundProductFinishStatic confirms it.
        for (const auto& [id, order] : orders_)
            if (order.refunded && !order.refundAcknowledged) list.push_back({{"orderNo", id}, {"quantity", "1"}, {"prodId", order.productID}});
        Send("getRefundProductCallback", OrderText(list));
        return JavaValue{};
    });
    serve("refundProductFinishStatic", [this](const JavaArgs& args) {
        if (auto it = orders_.find(Text(args, 0)); it != orders_.end()) it->second.refundAcknowledged = true;
        return JavaValue{};
    });
    serve("getQryGivenGiftStatic", [](const JavaArgs&) { return JavaValue{}; });
    serve("upSendGivenGiftResultStatic", [](const JavaArgs&) { return JavaValue{}; });
}

} // namespace Platform
