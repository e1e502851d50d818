#pragma once
// GlobalItemManager — the player's items: counts, every grant and cost with
// the events and reports each change sends, multiplied grants, and the saved
// record. It does not save itself: the host given at Init (the item data
// manager) keeps the text and hears of grants and costs.
//
// Counts are 64-bit and saturate at their limits (logged). A cost larger
// than the holding is refused: nothing changes and the caller is told.
// Main thread only.
#include "framework/core/AnyValue.h"
#include "game/items/GameProductBase.h"
#include "game/items/IItemManager.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemManagerData.h"
#include "game/items/ItemUserData.h"
#include "game/items/ProductUserData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ItemModule {

class GlobalItemManager : public IItemManager {
public:
    static constexpr const char* StatisticsEventSet = "CommonGameModule_StatisticsEventSet";
    static constexpr const char* StatisticsEventResiger = "CommonGameModule_StatisticsEventResiger";
    static constexpr int statisticsEventId = 10020;
    // The count query sent with StatisticsEventResiger: [0] int item id.
    using CountQuery = std::function<std::int64_t(const Framework::EventArgs*)>;

    // Made on first use, which also reads the item tables.
    static GlobalItemManager& Instance();
    // Ends the manager: the next Instance() is new and reads the tables again.
    static void OnRelease();

    // ---- lifecycle -------------------------------------------------------------
    // The host is not owned and must outlive the manager (or its OnRelease).
    void Init(const std::string& savedText, IItemManager* host);
    // The record already read (none starts a new one).
    void Init(std::optional<ItemManagerData> saved, IItemManager* host);
    // The record as JSON; the empty text before Init.
    std::string OnSave();
    void SynServerTime(std::int64_t timestamp);
    Framework::LocalDateTime GetNowDateTime() override;

    // ---- counts -------------------------------------------------------------------
    std::int64_t GetItemCount(int itemId) const;
    // A record exists and holds at least the amount.
    bool CheckItemCount(int itemId, std::int64_t amount) const;
    bool CheckGold(std::int64_t amount) const { return CheckItemCount(1000, amount); }
    bool CheckDiamond(std::int64_t amount) const { return CheckItemCount(1001, amount); }
    // False when a cost was refused.
    bool ChangeItemCount(int itemId, std::int64_t amount);
    bool ChangeGold(std::int64_t amount) { return ChangeItemCount(1000, amount); }
    bool ChangeDiamond(std::int64_t amount) { return ChangeItemCount(1001, amount); }
    // Sets the count; no change report.
    void SetItem(int itemId, std::int64_t count);

    // ---- grants and costs -------------------------------------------------------------
    void AddRewards(const std::vector<RewardData>& rewards) override;
    void AddRewardsModel(const std::vector<RewardData>& rewards);
    // All or nothing: false (and nothing taken, the host not told) when any
    // count is not held.
    bool TryExpendReward(const std::vector<RewardData>& rewards);
    void ExpendReward(const std::vector<RewardData>& rewards) override { TryExpendReward(rewards); }
    // Grants through the item objects, so packages open.
    void AddRewardsByItemSelf(const std::vector<RewardData>& rewards);
    std::shared_ptr<ItemBase> GetItem(const GameItemConfig* config);
    std::shared_ptr<ItemBase> GetItem(const GameItemConfig& config) override { return GetItem(&config); }
    // Adds the rewards once now; the other (multi - 1) shares come when the
    // host calls its completion, which grants at most once.
    void MultiAddReward(const ReceiveRewardData& grant);
    void MultiAddReward(const ReceiveRewardData&, std::function<void()>) override {}

    // ---- products ---------------------------------------------------------------------------
    // Proof that an ad or in-app way was paid: the video request or the
    // store order that succeeded. Those ways grant only with one.
    struct PaymentReceipt {
        ProductBuyType type = ProductBuyType::None;
        std::string id; // order id or video request
    };
    // One buy as the store, a product or the delivery of an order asks for it.
    struct BuyRequest {
        ProductBuyType buyType = ProductBuyType::None; // None: the row's own way
        int callerValue = 0;                           // handed back to the completion and the reward event
        std::function<void(int)> completion;           // may be empty
        int count = 1;
        int costItemId = 0;                            // the item an exchange pays with
        const PaymentReceipt* receipt = nullptr;       // an ad's or a store's proof of payment
    };
    std::optional<ProductUserData> GetUserProductData(int uid) const;
    ProductUserData GetUserProductData(int uid, int productId);
    // The live record; uid 0 takes the first free one.
    ProductUserData& GetOrCreateProductUserData(int uid, int productId);
    ProductUserData& CreateProductUserData(int uid, int productId);
    // Counts, pays and grants one purchase of count units; false (nothing
    // changed) when the way is not offered, no buys are left, the exchange
    // cannot be paid or an ad or in-app way comes without its receipt.
    bool BuyProduct(const GameProductBase& product, const BuyRequest& request);
    int GetProductLastBuyCount(int uid, ProductBuyType buyType, int costItemId) const;
    std::int64_t GetConsumeItemPrice(ProductUserData& record, int count, int costItemId);
    void UpdateProductBuyLimit(int uid);
    void SyncProductMirror(int uid);
    // Random price draws; tests fix them.
    ProductUserData::Draw PriceDraw;

    // ---- per frame and views ----------------------------------------------------------------
    void Update() override;
    const std::map<int, ItemUserData>& ItemUserDatas() const { return itemUserDatasView_; }
    const ItemManagerData* managerData() const { return managerData_ ? &*managerData_ : nullptr; }
    // Day changes seen by the ticks since Init.
    int NewDayCount() const { return newDayCount_; }
    std::map<int, ProductUserData> ProductUserDatas;
    std::function<std::shared_ptr<ItemBase>(const GameItemConfig&)> GetCommonItem;

    // The item_use report of an item.
    void ReportItemUse(const GameItemConfig& config) const;

private:
    GlobalItemManager();
    void Tick();
    void TickProductResets(bool newDay);
    const GameProductConfig* ProductRow(int productId) const;
    ProductUserData::Draw PriceDrawOrRandom() const;
    void StoreCount(int itemId, std::int64_t count, bool add);
    void ReportItemChange(int itemId, std::int64_t amount, std::int64_t count) const;

    std::optional<int> updateHandleId_;
    float tickTimer_ = 0;
    int lastExitYear_ = 0;
    int newDayCount_ = 0;
    IItemManager* itemHost_ = nullptr;
    std::optional<ItemManagerData> managerData_;
    std::map<int, ProductUserData> dicProductUserData_;
    std::map<int, ItemUserData> dicItemUserData_;
    std::map<int, ItemUserData> itemUserDatasView_;
    // Completions handed to the host test it, so a late one after release does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static std::unique_ptr<GlobalItemManager> instance_;
};

} // namespace ItemModule
