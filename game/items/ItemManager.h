#pragma once
// ItemManager — the game's host of the global item manager: it loads and
// saves the item record under "ItemManager", makes item objects through the
// game's factories and logs every grant and cost.
#include "data/managers/DataManagerBase.h"
#include "game/items/IItemManager.h"

namespace Proj_vemt::Item {

class ItemManager : public Framework::DataManagerBase, public ItemModule::IItemManager {
public:
    std::string DataKey() const override { return "ItemManager"; }
    void OnInit() override { UpdataData(true); }
    void UpdateDataCallBack(const std::string& text) override;
    void OnSave() override;
    void OnRelease() override;

    void Update() override {}
    std::shared_ptr<ItemModule::ItemBase> GetItem(const ItemModule::GameItemConfig& config) override;
    void AddRewards(const std::vector<ItemModule::RewardData>& rewards) override;
    // The game offers no multiplied grants: the completion is never called.
    void MultiAddReward(const ItemModule::ReceiveRewardData&, std::function<void()>) override {}
    void ExpendReward(const std::vector<ItemModule::RewardData>& rewards) override;
    // The server's time; the time module's epoch when the platform has none.
    Framework::LocalDateTime GetNowDateTime() override;
};

} // namespace Proj_vemt::Item
