#include "game/items/GlobalItemManager.h"

#include "app/framework/event/MsgDispatcher.h"
#include "app/framework/log/CLog.h"
#include "app/framework/update/UpdateManager.h"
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

std::unique_ptr<GlobalItemManager> GlobalItemManager::instance_;

namespace {

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinCount = std::numeric_limits<std::int64_t>::min();

// a + b held at the 64-bit limits; `saturated` tells whether it was.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b, bool& saturated) {
    std::int64_t sum = 0;
    saturated = __builtin_add_overflow(a, b, &sum);
    if (saturated) return b > 0 ? kMaxCount : kMinCount;
    return sum;
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b, bool& saturated) {
    std::int64_t product = 0;
    saturated = __builtin_mul_overflow(a, b, &product);
    if (saturated) return (a < 0) != (b < 0) ? kMinCount : kMaxCount;
    return product;
}

// The value when it fits 32 bits, else 0 (reports carry 32-bit numbers).
int Int32Or0(std::int64_t value) {
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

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
        ItemConfigMgr::Instance().InitMgr();
    }
    return *instance_;
}

void GlobalItemManager::OnRelease() {
    if (!instance_) return;
    if (instance_->updateHandleId_) Framework::UpdateManager::RemoveHandleById(*instance_->updateHandleId_);
    for (auto& [id, record] : instance_->dicItemUserData_) record.StopHold();
    ItemConfigMgr::Dispose();
    instance_.reset();
}

// ---- lifecycle ---------------------------------------------------------------

void GlobalItemManager::Init(const std::string& savedText, IItemManager* host) {
    itemHost_ = host;
    std::optional<ItemManagerData> saved;
    try {
        saved = Framework::Tools::Json::ToObject<ItemManagerData>(savedText);
    } catch (const std::invalid_argument& error) {
        CLog::Error(std::string("道具存档解析失败, 使用新存档: ") + error.what());
    }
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
        dicProductUserData_[product.m_uniqueId] = product;
        ProductUserDatas[product.m_uniqueId] = product;
    }

    dicItemUserData_.clear();
    itemUserDatasView_.clear();
    for (const auto& record : managerData_->itemUserDatas) {
        // Items no longer in the table are dropped here and gone at the next save.
        if (!Framework::FindRow(ItemConfigMgr::Instance().dicGameItem, record.itemId)) continue;
        dicItemUserData_[record.itemId] = record;
        itemUserDatasView_[record.itemId] = record.Clone();
    }

    const CountQuery query = [](const Framework::EventArgs* args) -> std::int64_t {
        if (!args || args->empty() || !instance_) return 0;
        const int* itemId = args->front().TryGet<int>();
        return itemId ? instance_->GetItemCount(*itemId) : 0;
    };
    MsgDispatcher::SendMessage(StatisticsEventResiger, {statisticsEventId, query});
}

std::string GlobalItemManager::OnSave() {
    if (!managerData_) return {};
    managerData_->productUserDatas.clear();
    for (const auto& [uid, product] : dicProductUserData_) managerData_->productUserDatas.push_back(product);
    managerData_->itemUserDatas.clear();
    for (const auto& [id, record] : dicItemUserData_) managerData_->itemUserDatas.push_back(record);
    managerData_->saveTimestamp = Framework::TimeHelper::ToTimestampLong(GetNowDateTime());
    return Framework::Tools::Json::ToJson(*managerData_);
}

void GlobalItemManager::SynServerTime(std::int64_t timestamp) {
    if (managerData_) managerData_->saveTimestamp = timestamp;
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
    return it != dicItemUserData_.end() && it->second.itemCount >= amount;
}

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
    MsgDispatcher::SendMessage(StatisticsEventSet, {statisticsEventId, record.itemCount, itemId});
    auto view = itemUserDatasView_.find(itemId);
    if (view == itemUserDatasView_.end()) {
        itemUserDatasView_.emplace(itemId, record.Clone());
    } else {
        view->second.holdTime = record.holdTime;
        view->second.itemCount = record.itemCount;
    }
    MsgDispatcher::SendMessage(ItemConst::ItemUI_RefreshUserItem, {itemId});
}

bool GlobalItemManager::ChangeItemCount(int itemId, std::int64_t amount) {
    // The most negative amount has no positive twin: no holding can pay it.
    if (amount == kMinCount || (amount < 0 && !CheckItemCount(itemId, -amount))) {
        CLog::Error("道具不足, 扣除失败: 道具id " + std::to_string(itemId) + ", 需要 " + std::to_string(amount) + ", 持有 " +
                    std::to_string(GetItemCount(itemId)));
        return false;
    }
    StoreCount(itemId, amount, true);
    ReportItemChange(itemId, amount, GetItemCount(itemId));
    return true;
}

void GlobalItemManager::SetItem(int itemId, std::int64_t count) { StoreCount(itemId, count, false); }

// ---- grants and costs ---------------------------------------------------------------

void GlobalItemManager::AddRewards(const std::vector<RewardData>& rewards) {
    AddRewardsModel(rewards);
    if (itemHost_) itemHost_->AddRewards(rewards);
}

void GlobalItemManager::AddRewardsModel(const std::vector<RewardData>& rewards) {
    for (const auto& reward : rewards) ChangeItemCount(reward.itemId, reward.itemCount);
}

bool GlobalItemManager::TryExpendReward(const std::vector<RewardData>& rewards) {
    // Summed per item first, so a list naming one item twice is checked whole.
    std::map<int, std::int64_t> needed;
    for (const auto& reward : rewards) {
        bool saturated = false;
        needed[reward.itemId] = SaturatingAdd(needed[reward.itemId], reward.itemCount, saturated);
    }
    for (const auto& [itemId, amount] : needed)
        if (amount > 0 && !CheckItemCount(itemId, amount)) {
            CLog::Error("道具不足, 扣除失败: 道具id " + std::to_string(itemId) + ", 需要 " + std::to_string(amount) + ", 持有 " +
                        std::to_string(GetItemCount(itemId)));
            return false;
        }
    for (const auto& reward : rewards) {
        bool saturated = false;
        ChangeItemCount(reward.itemId, SaturatingMul(reward.itemCount, -1, saturated));
    }
    if (itemHost_) itemHost_->ExpendReward(rewards);
    return true;
}

void GlobalItemManager::AddRewardsByItemSelf(const std::vector<RewardData>& rewards) {
    for (const auto& reward : rewards) {
        const GameItemConfig* config = ItemConfigMgr::Instance().GetGameItemConfig(reward.itemId);
        if (!config) continue;
        if (auto item = GetItem(config)) item->AddItemOnlyModel(reward.itemCount);
    }
    if (itemHost_) itemHost_->AddRewards(rewards);
}

std::shared_ptr<ItemBase> GlobalItemManager::GetItem(const GameItemConfig* config) {
    if (!config) return nullptr;
    if (GetCommonItem)
        if (auto item = GetCommonItem(*config)) return item;
    return itemHost_ ? itemHost_->GetItem(*config) : nullptr;
}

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
    auto claimed = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = alive_;
    itemHost_->MultiAddReward(grant, [this, grant, claimed, alive] {
        if (alive.expired()) return;
        if (*claimed) {
            CLog::Error("多倍奖励已领取, 不再重复发放");
            return;
        }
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
    if (tickTimer_ > 1.0f) {
        tickTimer_ -= 1.0f;
        Tick();
    }
    if (itemHost_) itemHost_->Update();
}

void GlobalItemManager::Tick() {
    if (!managerData_) return;
    // Year and day: the same day of the year a year later is a new day.
    const Framework::LocalDateTime now = GetNowDateTime();
    const int today = DayOfYear(now);
    const int year = YearOf(now);
    if (today != managerData_->lastExitDayOfYear || year != lastExitYear_) {
        managerData_->lastExitDayOfYear = today;
        lastExitYear_ = year;
        ++newDayCount_;
    }
}

// ---- reports ---------------------------------------------------------------------------------

void GlobalItemManager::ReportItemChange(int itemId, std::int64_t amount, std::int64_t count) const {
    MsgDispatcher::SendMessage(ItemConst::Item_Change, {itemId, amount});
    const GameItemConfig* config = Framework::FindRow(ItemConfigMgr::Instance().dicGameItem, itemId);
    if (!config) {
        CLog::Error("道具上报错误, 未找到道具id " + std::to_string(itemId) + " , 请检查配置");
        return;
    }
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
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

void GlobalItemManager::ReportItemUse(const GameItemConfig& config) const {
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::item_use>();
    FillItemReport(*record, config);
    reports->NewReport_item_use(record.get());
}

} // namespace ItemModule
