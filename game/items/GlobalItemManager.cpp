/*
 * Keeps item counts and product purchase records in maps that Init fills and OnSave turns back
 * into JSON. Item changes made here end in StoreCount, which updates the live record, the view
 * copy and the listeners; ChangeItemCount adds the balance check and the report around it.
 * BuyProduct checks a purchase, takes the payment, then updates the record and grants the item. An
 * update handle registered during Init drives Tick about once a second, which notices new days and
 * resets product limits. Product records exist twice, so a change to the live one has to be
 * followed by SyncProductMirror.
 */
#include "game/items/GlobalItemManager.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/items/ProductPrice.h"
#include "game/items/ProductReset.h"
#include "framework/update/UpdateManager.h"
#include "data/json/Json.h"
#include "engine/core/Time.h"
#include "game/items/ItemConfigMgr.h"
#include "game/items/ItemConst.h"
#include "sdk/report/ReportManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace ItemModule {

using Framework::CLog;
using Framework::MsgDispatcher;

// Null before the first Instance() and again after OnRelease; the count query sent by Init tests
// it for that reason.
std::unique_ptr<GlobalItemManager> GlobalItemManager::instance_;

namespace {

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinCount = std::numeric_limits<std::int64_t>::min();

// a + b held at the 64-bit limits; `saturated` tells whether it was.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b, bool& saturated) {
    std::int64_t sum = 0;
    saturated = __builtin_add_overflow(a, b, &sum);
    // An addition overflows only when both operands have the same sign, so the sign of b alone
    // tells which limit was passed: max + 1 gives max, min + -1 gives min.
    if (saturated) return b > 0 ? kMaxCount : kMinCount;
    return sum;
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b, bool& saturated) {
    std::int64_t product = 0;
    saturated = __builtin_mul_overflow(a, b, &product);
    // A zero operand cannot overflow, so the signs decide the limit: max * -2 clamps to the
    // minimum, min * -1 to the maximum.
    if (saturated) return (a < 0) != (b < 0) ? kMinCount : kMaxCount;
    return product;
}

// The value when it fits 32 bits, else 0 (reports carry 32-bit numbers).
int Int32Or0(std::int64_t value) {
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

// Counts from 1: on 1 January the difference is 0 days and the result 1, and 31 December of a leap
// year gives 366.
int DayOfYear(Framework::LocalDateTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    return static_cast<int>((day - local_days{date.year() / January / 1}).count()) + 1;
}

int YearOf(Framework::LocalDateTime time) {
    using namespace std::chrono;
    return static_cast<int>(year_month_day{floor<days>(time)}.year());
}

// A template because the cost, get and use reports are separate record types that share only these
// four fields and their setters.
template <class Record> void FillItemReport(Record& record, const GameItemConfig& config) {
    record.SetInt("item_id", config.id);
    record.SetText("item_game", config.item_game);
    record.SetInt("item_type1", config.type1);
    record.SetInt("item_type2", config.type2);
}

} // namespace

GlobalItemManager::GlobalItemManager() = default;

GlobalItemManager& GlobalItemManager::Instance() {
    if (!instance_) {
        instance_.reset(new GlobalItemManager());
        // Runs after instance_ is set, so a call to Instance() made while the tables load finds
        // this object instead of building a second one.
        ItemConfigMgr::Instance().InitMgr();
    }
    return *instance_;
}

void GlobalItemManager::OnRelease() {
    if (!instance_) return;
    // The handle was made from a pointer to this object, so it has to go before the object does.
    if (instance_->updateHandleId_) Framework::UpdateManager::RemoveHandleById(*instance_->updateHandleId_);
    for (auto& [id, record] : instance_->dicItemUserData_) record.StopHold();
    ItemConfigMgr::Dispose();
    // Destroys alive_ too, which expires the weak references held by pending multiplied grants.
    instance_.reset();
}

// ---- lifecycle ---------------------------------------------------------------

void GlobalItemManager::Init(const std::string& savedText, IItemManager* host) {
    // Stays empty when parsing throws invalid_argument, and the other overload then starts a new
    // record. Exceptions of other types pass on to the caller.
    std::optional<ItemManagerData> saved;
    try {
        saved = Framework::Tools::Json::ToObject<ItemManagerData>(savedText);
    } catch (const std::invalid_argument& error) {
        CLog::Error(std::string("道具存档解析失败, 使用新存档: ") + error.what());
    }
    Init(std::move(saved), host);
}

void GlobalItemManager::Init(std::optional<ItemManagerData> saved, IItemManager* host) {
    // Set first, because GetNowDateTime asks the host for the time and is called further down.
    itemHost_ = host;
    managerData_ = saved ? std::move(*saved) : ItemManagerData{};
    newDayCount_ = 0;
    // The record keeps only the day of the year; its year is that of the
    // last save, read before the timestamp moves on.
    lastExitYear_ = managerData_->saveTimestamp >= 0
                        ? YearOf(Framework::TimeHelper::ToDateTimeMs(managerData_->saveTimestamp))
                        : 0;
    SynServerTime(Framework::TimeHelper::ToTimestampLong(GetNowDateTime()));

    dicProductUserData_.clear();
    ProductUserDatas.clear();
    for (const auto& product : managerData_->productUserDatas) {
        // Records of products no longer in the table are dropped.
        if (!ProductRow(product.productId)) continue;
        // Keyed by the record's own uid, so when two saved records share a uid the later one wins
        // in both maps.
        dicProductUserData_[product.m_uniqueId] = product;
        ProductUserDatas[product.m_uniqueId] = product;
    }

    dicItemUserData_.clear();
    itemUserDatasView_.clear();
    for (const auto& record : managerData_->itemUserDatas) {
        // Items no longer in the table are dropped here and gone at the next save.
        if (!Framework::FindRow(ItemConfigMgr::Instance().dicGameItem, record.itemId)) continue;
        dicItemUserData_[record.itemId] = record;
        // The view holds a separate object made by Clone. Nothing links it to the live record, so
        // StoreCount has to update both.
        itemUserDatasView_[record.itemId] = record.Clone();
    }

    // Captures nothing and goes through instance_, so a listener may keep it beyond the life of
    // this object. It answers 0 after release, for null or empty arguments, and when the first
    // argument is not an int.
    const CountQuery query = [](const Framework::EventArgs* args) -> std::int64_t {
        if (!args || args->empty() || !instance_) return 0;
        const int* itemId = args->front().TryGet<int>();
        return itemId ? instance_->GetItemCount(*itemId) : 0;
    };
    MsgDispatcher::SendMessage(StatisticsEventResiger, {statisticsEventId, query});
}

std::string GlobalItemManager::OnSave() {
    if (!managerData_) return {};
    // Both lists are rebuilt from the live maps, since counts and purchases change only there
    // between saves. Edits made directly in the public ProductUserDatas do not reach the text.
    managerData_->productUserDatas.clear();
    for (const auto& [uid, product] : dicProductUserData_) managerData_->productUserDatas.push_back(product);
    managerData_->itemUserDatas.clear();
    for (const auto& [id, record] : dicItemUserData_) managerData_->itemUserDatas.push_back(record);
    // The next Init takes the year of the last exit from this stamp, as the record itself stores
    // only the day of the year.
    managerData_->saveTimestamp = Framework::TimeHelper::ToTimestampLong(GetNowDateTime());
    return Framework::Tools::Json::ToJson(*managerData_);
}

void GlobalItemManager::SynServerTime(std::int64_t timestamp) {
    if (managerData_) managerData_->saveTimestamp = timestamp;
    // Registered once: Init can run again, and a second handle would run Update twice per frame.
    if (!updateHandleId_)
        updateHandleId_ = Framework::UpdateManager::AddHandle(Framework::UpdateManager::UpdateHandle(this, &GlobalItemManager::Update));
}

Framework::LocalDateTime GlobalItemManager::GetNowDateTime() {
    return itemHost_ ? itemHost_->GetNowDateTime() : Framework::TimeHelper::Now();
}

// ---- counts ---------------------------------------------------------------------

std::int64_t GlobalItemManager::GetItemCount(int itemId) const {
    const auto it = dicItemUserData_.find(itemId);
    return it == dicItemUserData_.end() ? 0 : it->second.itemCount;
}

bool GlobalItemManager::CheckItemCount(int itemId, std::int64_t amount) const {
    const auto it = dicItemUserData_.find(itemId);
    // A missing record fails even for an amount of 0, although GetItemCount reads the same item as
    // 0.
    return it != dicItemUserData_.end() && it->second.itemCount >= amount;
}

// With add the count is added to the holding, otherwise it replaces it; an item without a record
// starts one at count in both cases. Neither sign nor balance is checked, so a caller that takes
// items must check first, as ChangeItemCount does.
void GlobalItemManager::StoreCount(int itemId, std::int64_t count, bool add) {
    auto it = dicItemUserData_.find(itemId);
    if (it == dicItemUserData_.end()) {
        ItemUserData record;
        record.itemId = itemId;
        record.itemCount = count;
        it = dicItemUserData_.emplace(itemId, record).first;
    } else if (add) {
        bool saturated = false;
        it->second.itemCount = SaturatingAdd(it->second.itemCount, count, saturated);
        if (saturated) CLog::Error("道具数量溢出, 已按上限处理: 道具id " + std::to_string(itemId));
    } else {
        it->second.itemCount = count;
    }
    const ItemUserData& record = it->second;
    // Sends the new total, not the amount of the change.
    MsgDispatcher::SendMessage(StatisticsEventSet, {statisticsEventId, record.itemCount, itemId});
    auto view = itemUserDatasView_.find(itemId);
    if (view == itemUserDatasView_.end()) {
        itemUserDatasView_.emplace(itemId, record.Clone());
    } else {
        // Just these two fields follow the live record; the rest of an existing view entry stays
        // as it was when cloned.
        view->second.holdTime = record.holdTime;
        view->second.itemCount = record.itemCount;
    }
    // Sent last, so a listener that reads the live count or the view finds the new value in both.
    MsgDispatcher::SendMessage(ItemConst::ItemUI_RefreshUserItem, {itemId});
}

// Positive amounts add and negative ones take. With 30 held, -50 is logged and returns false with
// nothing changed, while -20 leaves 10 and returns true. An amount of 0 passes and creates the
// record if there is none.
bool GlobalItemManager::ChangeItemCount(int itemId, std::int64_t amount) {
    // The most negative amount has no positive twin: no holding can pay it.
    if (amount == kMinCount || (amount < 0 && !CheckItemCount(itemId, -amount))) {
        CLog::Error("道具不足, 扣除失败: 道具id " + std::to_string(itemId) + ", 需要 " + std::to_string(amount) + ", 持有 " +
                    std::to_string(GetItemCount(itemId)));
        return false;
    }
    StoreCount(itemId, amount, true);
    // The total is read back after the store, so a clamped addition reports the amount asked for
    // next to the count really held.
    ReportItemChange(itemId, amount, GetItemCount(itemId));
    return true;
}

void GlobalItemManager::SetItem(int itemId, std::int64_t count) { StoreCount(itemId, count, false); }

// ---- grants and costs ---------------------------------------------------------------

void GlobalItemManager::AddRewards(const std::vector<RewardData>& rewards) {
    // Counts change before the host is told, so the host can already read the new holdings.
    AddRewardsModel(rewards);
    if (itemHost_) itemHost_->AddRewards(rewards);
}

void GlobalItemManager::AddRewardsModel(const std::vector<RewardData>& rewards) {
    // The results are ignored: a negative entry that cannot be paid is logged and skipped, and the
    // entries after it still apply.
    for (const auto& reward : rewards) ChangeItemCount(reward.itemId, reward.itemCount);
}

bool GlobalItemManager::TryExpendReward(const std::vector<RewardData>& rewards) {
    // Summed per item first, so a list naming one item twice is checked whole.
    std::map<int, std::int64_t> needed;
    for (const auto& reward : rewards) {
        bool saturated = false;
        // A new key starts at 0. Two entries of 3 for one item give 6, so a holding of 5 is
        // refused although it covers either entry alone. The sum clamps instead of wrapping to a
        // negative number that would pass as free.
        needed[reward.itemId] = SaturatingAdd(needed[reward.itemId], reward.itemCount, saturated);
    }
    // All items are checked before the first one is taken, so a shortage of one leaves the others
    // untouched.
    for (const auto& [itemId, amount] : needed)
        if (amount > 0 && !CheckItemCount(itemId, amount)) {
            CLog::Error("道具不足, 扣除失败: 道具id " + std::to_string(itemId) + ", 需要 " + std::to_string(amount) + ", 持有 " +
                        std::to_string(GetItemCount(itemId)));
            return false;
        }
    for (const auto& reward : rewards) {
        bool saturated = false;
        // Plain negation of the smallest 64-bit count would overflow; the saturating product
        // clamps it.
        ChangeItemCount(reward.itemId, SaturatingMul(reward.itemCount, -1, saturated));
    }
    if (itemHost_) itemHost_->ExpendReward(rewards);
    return true;
}

void GlobalItemManager::AddRewardsByItemSelf(const std::vector<RewardData>& rewards) {
    for (const auto& reward : rewards) {
        const GameItemConfig* config = ItemConfigMgr::Instance().GetGameItemConfig(reward.itemId);
        if (!config) continue;
        // The item object decides what its own grant does. An id without a table row or an object
        // is skipped here, and the host is told once, after the loop, with the list as given.
        if (auto item = GetItem(config)) item->AddItemOnlyModel(reward.itemCount);
    }
    if (itemHost_) itemHost_->AddRewards(rewards);
}

// The GetCommonItem hook is asked first, and the host only when the hook is unset or returns null.
// The result can be null, so callers have to test it.
std::shared_ptr<ItemBase> GlobalItemManager::GetItem(const GameItemConfig* config) {
    if (!config) return nullptr;
    if (GetCommonItem)
        if (auto item = GetCommonItem(*config)) return item;
    return itemHost_ ? itemHost_->GetItem(*config) : nullptr;
}

// Grants one share now and leaves the rest to the completion. For a reward of 100 with multi 3,
// 100 is added at once and 100 * (3 - 1) = 200 on completion, 300 in total. With multi 1 nothing
// is left to claim, so the host gets a plain AddRewards.
void GlobalItemManager::MultiAddReward(const ReceiveRewardData& grant) {
    if (grant.multi <= 0) {
        CLog::Error("倍率不可小于等于0");
        return;
    }
    AddRewardsModel(grant.singleRewards);
    if (!itemHost_) return;
    if (grant.multi == 1) {
        itemHost_->AddRewards(grant.singleRewards);
        return;
    }
    // Held by shared pointer because a std::function can be copied: all copies then see the same
    // flag, where a plain captured bool would be separate in each.
    auto claimed = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = alive_;
    itemHost_->MultiAddReward(grant, [this, grant, claimed, alive] {
        // Has to come before anything that uses this, which no longer points to an object after
        // release.
        if (alive.expired()) return;
        if (*claimed) {
            CLog::Error("多倍奖励已领取, 不再重复发放");
            return;
        }
        // The cost is taken before the flag is set, so a claim that cannot be paid grants nothing
        // and can be made again through the same completion.
        if (grant.receiveMode == receiveMode::Item && !TryExpendReward(grant.cost)) return;
        *claimed = true;
        for (const auto& reward : grant.singleRewards) {
            bool saturated = false;
            const std::int64_t extra = SaturatingMul(reward.itemCount, grant.multi - 1, saturated);
            if (saturated) CLog::Error("道具数量溢出, 已按上限处理: 道具id " + std::to_string(reward.itemId));
            ChangeItemCount(reward.itemId, extra);
        }
    });
}

// ---- per frame ---------------------------------------------------------------------------

void GlobalItemManager::Update() {
    tickTimer_ += Kelvo::Time::deltaTime();
    // At most one tick per frame, with the remainder kept: 1.3 seconds ticks once and carries 0.3.
    // After a long frame the backlog is worked off one tick per frame.
    if (tickTimer_ > 1.0f) {
        tickTimer_ -= 1.0f;
        Tick();
    }
    if (itemHost_) itemHost_->Update();
}

void GlobalItemManager::Tick() {
    if (!managerData_) return;
    const int daysBefore = newDayCount_;
    // Year and day: the same day of the year a year later is a new day.
    const Framework::LocalDateTime now = GetNowDateTime();
    const int today = DayOfYear(now);
    const int year = YearOf(now);
    // Any difference counts as one new day, whether the date moved by one day, by ten or
    // backwards.
    if (today != managerData_->lastExitDayOfYear || year != lastExitYear_) {
        managerData_->lastExitDayOfYear = today;
        lastExitYear_ = year;
        ++newDayCount_;
    }
    // Called on each tick, not just on a new day, because the cycle, moment and week-day rules go
    // by time stamps; the flag serves the Daily rule.
    TickProductResets(newDayCount_ != daysBefore);
}

// ---- products -------------------------------------------------------------------------------

ProductUserData::Draw GlobalItemManager::PriceDrawOrRandom() const {
    if (PriceDraw) return PriceDraw;
    return [](int lo, int hi) { return Framework::RandomHelper::Random(lo, hi); };
}

const GameProductConfig* GlobalItemManager::ProductRow(int productId) const {
    return ItemConfigMgr::Instance().GetGameProductConfig(productId);
}

// Returns a copy, so changing it does not alter the stored record.
std::optional<ProductUserData> GlobalItemManager::GetUserProductData(int uid) const {
    const auto it = dicProductUserData_.find(uid);
    if (it == dicProductUserData_.end()) return std::nullopt;
    return it->second;
}

ProductUserData GlobalItemManager::GetUserProductData(int uid, int productId) {
    if (auto found = GetUserProductData(uid)) return *found;
    return GetOrCreateProductUserData(uid, productId);
}

// Searches by uid, then by product, and creates a record when both fail. A uid of 0 matches
// nothing in the first search. The second walks the mirror and keeps the highest uid of that
// product, so the record returned can have another uid than the one asked for; read m_uniqueId
// from the result.
ProductUserData& GlobalItemManager::GetOrCreateProductUserData(int uid, int productId) {
    if (auto it = dicProductUserData_.find(uid); uid != 0 && it != dicProductUserData_.end()) return it->second;
    std::optional<int> last;
    for (const auto& [id, record] : ProductUserDatas)
        if (record.productId == productId) last = id;
    if (last) {
        if (auto it = dicProductUserData_.find(*last); it != dicProductUserData_.end()) return it->second;
    }
    return CreateProductUserData(uid, productId);
}

ProductUserData& GlobalItemManager::CreateProductUserData(int uid, int productId) {
    // One past the highest key in use: with uids 1, 2 and 7 the new one is 8.
    if (uid == 0) uid = dicProductUserData_.empty() ? 1 : dicProductUserData_.rbegin()->first + 1;
    ProductUserData record;
    record.m_uniqueId = uid;
    record.productId = productId;
    if (const GameProductConfig* row = ProductRow(productId)) {
        record.RefreshPrices(*row, PriceDrawOrRandom());
        const std::int64_t now = Framework::TimeHelper::ToTimestampLong(GetNowDateTime());
        const auto rule = static_cast<ProductRestrictType>(row->buyLimit);
        // The first period starts with the record, so its first purchase
        // counts towards it rather than being wiped by the first tick.
        std::optional<std::int64_t> next;
        // Only a positive period starts a cycle. A value of 3600 sets the first reset 3,600,000 ms
        // from now.
        if (rule == ProductRestrictType::FixedCycle && !row->refreshPeriod.empty() && row->refreshPeriod.front() > 0)
            next = now + std::int64_t{row->refreshPeriod.front()} * 1000;
        if (rule == ProductRestrictType::DailyMoment) next = ProductReset::NextDailyMoment(GetNowDateTime(), row->refreshPeriod);
        if (rule == ProductRestrictType::WeekDays) next = ProductReset::NextWeekDay(GetNowDateTime(), row->refreshPeriod);
        if (next) record.nextRefreshTimeStamp = *next;
        if (rule != ProductRestrictType::None && rule != ProductRestrictType::Forever) record.buyCount = row->buyLimitParam;
    }
    // Replaces whatever was stored under this uid. The reference returned stays valid while other
    // records are added, because std::map does not move its elements.
    ProductUserData& stored = dicProductUserData_[uid] = std::move(record);
    SyncProductMirror(uid);
    return stored;
}

void GlobalItemManager::SyncProductMirror(int uid) {
    const auto live = dicProductUserData_.find(uid);
    if (live == dicProductUserData_.end()) return;
    ProductUserDatas[uid] = live->second;
}

int GlobalItemManager::GetProductLastBuyCount(int uid, ProductBuyType buyType, int costItemId) const {
    const auto it = dicProductUserData_.find(uid);
    // A uid without a record answers 1, whereas a record whose table row is missing answers 0.
    if (it == dicProductUserData_.end()) return 1;
    const GameProductConfig* row = ProductRow(it->second.productId);
    return row ? it->second.GetCanBuyCounts(*row, buyType, costItemId) : 0;
}

std::int64_t GlobalItemManager::GetConsumeItemPrice(ProductUserData& record, int count, int costItemId) {
    const GameProductConfig* row = ProductRow(record.productId);
    return row ? record.GetConsumeItemPrice(*row, costItemId, count) : 0;
}

// Refusals come first and payment is the last step that can fail, so a paid purchase never has to
// be undone. Record, grant, prices, mirror and events then follow in that order.
bool GlobalItemManager::BuyProduct(const GameProductBase& product, const BuyRequest& request) {
    const GameProductConfig& row = product.ProductConfig;
    const ProductBuyType buyType = product.ResolveBuyType(request.buyType);
    const int count = request.count, costItemId = request.costItemId;
    const PaymentReceipt* receipt = request.receipt;
    const auto refuse = [&](const std::string& why) {
        CLog::Error("商品购买被拒绝: 商品id " + std::to_string(row.id) + ", " + why);
        return false;
    };
    if (!product.GameItem || count <= 0) return refuse("no item");
    const auto order = row.BuyTypeOrder();
    if (std::find(order.begin(), order.end(), static_cast<int>(buyType)) == order.end()) return refuse("way not offered");
    // The receipt must be for the same way as the purchase, so one from an ad does not pay for an
    // in-app buy.
    if ((buyType == ProductBuyType::Ad || buyType == ProductBuyType::Purchasing) &&
        (!receipt || receipt->type != buyType || receipt->id.empty()))
        return refuse("no proof of payment");
    ProductUserData& record = GetOrCreateProductUserData(product.uid, row.id);
    // The whole count has to fit: with 2 buys left, a request for 3 is refused, not cut down to 2.
    if (!record.lastBuyTimesEnough(row, buyType, costItemId) || record.GetCanBuyCounts(row, buyType, costItemId) < count)
        return refuse("no buys left");
    if (buyType == ProductBuyType::ItemExchange) {
        if (!ProductUserData::FindCostIndex(row, costItemId)) return refuse("cost item not listed");
        const std::int64_t price = ProductPrice::Times(record.GetConsumeItemPrice(row, costItemId, count), product.ProductCount);
        // A price of 0 skips the change altogether, so a free exchange sends no cost event or
        // report.
        if (price > 0 && !ChangeItemCount(costItemId, -price)) return refuse("cost not held");
    }
    record.haveBuyTimes += count;
    record.buyCount = std::max(record.buyCount - count, 0);
    record.AddHaveBuyCounts(buyType, count, costItemId);
    product.GameItem->AddItem(ProductPrice::Times(ProductPrice::Times(count, product.ProductCount), row.itemCount));
    // Prices are refreshed after the payment and the counting, so this purchase is charged at the
    // old price and the refresh sees the new totals.
    record.RefreshPrices(row, PriceDrawOrRandom());
    // Taken from the record, since it can differ from product.uid when the record was found by its
    // product.
    const int uid = record.m_uniqueId;
    SyncProductMirror(uid);
    MsgDispatcher::SendMessage(ItemConst::ItemUI_RefreshStore, {uid});
    MsgDispatcher::SendMessage(ItemConst::ItemUI_ProductReward, {uid, count, request.callerValue});
    // Runs after the mirror and the events, so the callback sees the finished purchase.
    if (request.completion) request.completion(request.callerValue);
    return true;
}

// Starts a new period: clears the totals, refreshes the prices, refills buyCount, then syncs the
// mirror before the events go out. It does not set the next reset time; TickProductResets does
// that before calling it.
void GlobalItemManager::UpdateProductBuyLimit(int uid) {
    const auto it = dicProductUserData_.find(uid);
    const GameProductConfig* row = it == dicProductUserData_.end() ? nullptr : ProductRow(it->second.productId);
    if (!row) {
        CLog::Error("配置为空");
        return;
    }
    ProductUserData& record = it->second;
    record.haveBuyTimes = 0;
    record.HaveBuyCounts.clear();
    record.RefreshPrices(*row, PriceDrawOrRandom());
    const auto rule = static_cast<ProductRestrictType>(row->buyLimit);
    if (rule != ProductRestrictType::None && rule != ProductRestrictType::Forever) record.buyCount = row->buyLimitParam;
    SyncProductMirror(uid);
    MsgDispatcher::SendMessage(ItemConst::ItemUI_RefreshStore, {uid});
    MsgDispatcher::SendMessage(ItemConst::ItemUI_ProductReset, {uid});
}

void GlobalItemManager::TickProductResets(bool newDay) {
    const Framework::LocalDateTime nowTime = GetNowDateTime();
    const std::int64_t now = Framework::TimeHelper::ToTimestampLong(nowTime);
    // Uids are collected first and reset after the loop, because each reset sends messages and
    // listeners should not run while the map is being walked.
    std::vector<int> due;
    for (auto& [uid, record] : dicProductUserData_) {
        const GameProductConfig* row = ProductRow(record.productId);
        if (!row) continue;
        const auto& period = row->refreshPeriod;
        switch (static_cast<ProductRestrictType>(row->buyLimit)) {
        case ProductRestrictType::Daily:
            if (newDay) due.push_back(uid);
            break;
        case ProductRestrictType::FixedCycle: {
            if (period.empty()) {
                CLog::Error("配置中刷新参数refreshParams为空", row->id);
                break;
            }
            if (period.front() <= 0) break; // -1 never; 0 would be a reset every tick
            // A stamp of 0 means no cycle has started yet: one starts now and the record is reset
            // at once.
            if (record.nextRefreshTimeStamp == 0) {
                // Widened before multiplying: 30 days are 2,592,000 seconds, and times 1000 that
                // no longer fits 32 bits.
                record.nextRefreshTimeStamp = now + std::int64_t{period.front()} * 1000;
                due.push_back(uid);
            } else if (auto next = ProductReset::NextFixedCycle(record.nextRefreshTimeStamp, now, period.front())) {
                record.nextRefreshTimeStamp = *next;
                due.push_back(uid);
            }
            break;
        }
        case ProductRestrictType::DailyMoment:
        case ProductRestrictType::WeekDays: {
            const bool daily = row->buyLimit == static_cast<int>(ProductRestrictType::DailyMoment);
            if (!period.empty() && period.front() == -1) break;
            // A stamp still ahead means the period is running; 0 or a time already reached goes on
            // to the reset.
            if (record.nextRefreshTimeStamp > now) break;
            if (period.empty()) {
                if (daily) CLog::Error("刷新参数为空", row->id);
                else CLog::Error("刷新参数为空,商品配置Id:" + std::to_string(row->id));
                break;
            }
            const auto next = daily ? ProductReset::NextDailyMoment(nowTime, period) : ProductReset::NextWeekDay(nowTime, period);
            if (next) record.nextRefreshTimeStamp = *next;
            due.push_back(uid);
            break;
        }
        // Rules without a case, None and Forever among them, are not reset by time.
        default: break;
        }
    }
    for (int uid : due) UpdateProductBuyLimit(uid);
}

// ---- reports ---------------------------------------------------------------------------------

void GlobalItemManager::ReportItemChange(int itemId, std::int64_t amount, std::int64_t count) const {
    // Sent before the table lookup, so listeners hear of a change even when the item has no row
    // and the report is dropped. The amount keeps its sign here.
    MsgDispatcher::SendMessage(ItemConst::Item_Change, {itemId, amount});
    const GameItemConfig* config = Framework::FindRow(ItemConfigMgr::Instance().dicGameItem, itemId);
    if (!config) {
        CLog::Error("道具上报错误, 未找到道具id " + std::to_string(itemId) + " , 请检查配置");
        return;
    }
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    // The report type carries the direction, so the number is sent without its sign: -20 becomes
    // an item_cost of 20. A size beyond 32 bits, such as 3,000,000,000, is sent as 0.
    const int size = amount == kMinCount ? 0 : Int32Or0(amount < 0 ? -amount : amount);
    if (amount <= 0) {
        auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::item_cost>();
        FillItemReport(*record, *config);
        record->SetInt("item_number", size);
        record->SetInt("item_count", Int32Or0(count));
        reports->NewReport_item_cost(record.get());
    } else {
        auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::item_get>();
        FillItemReport(*record, *config);
        record->SetInt("item_number", size);
        record->SetInt("item_count", Int32Or0(count));
        reports->NewReport_item_get(record.get());
    }
}

// Sends the item's identity alone, with no amount or count, and changes no holding.
void GlobalItemManager::ReportItemUse(const GameItemConfig& config) const {
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::item_use>();
    FillItemReport(*record, config);
    reports->NewReport_item_use(record.get());
}

} // namespace ItemModule
