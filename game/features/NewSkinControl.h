#pragma once
// NewSkinControl<T> — one kind of skin (T its record type): the kind's table
// rows, the skin in use and the skins owned (through the kind's manager),
// the skins not owned, and the listeners told when the skin in use changes.
//
// The skin in use always resolves to a row while the kind has rows: its own
// row, else the kind's default (301 heads, 401 frames), else the table's
// default skin, else the first row (SkinRow).
#include "framework/core/Delegate.h"
#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/config/ConfigMgr.h"
#include "game/config/NewSkinConfig.h"
#include "game/config/NewSkinConst.h"
#include "game/features/NewSkinManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class Sprite;
}

namespace Proj_vemt {

// The row a kind shows for a skin id: the id's row, else the kind's default
// id's, else the table's default skin's (ConfigMgr::GetDefaultSkinId), else
// the first row; null for a kind without rows. A fallback is logged.
const NewSkinConfig* SkinRow(const ConfigMgr::SkinTable& rows, int id, int kindDefaultId);

template <class T>
class NewSkinControl {
public:
    using RefreshAction = Framework::Delegate<>;
    // Given the icon of a skin once it is loaded.
    using SpriteCallback = std::function<void(std::shared_ptr<Kelvo::Sprite>)>;

    virtual ~NewSkinControl() = default;

    // ---- the skin in use ------------------------------------------------------------
    int CurUseSkinId() const { return manager->date.curUseSkinId; }
    void SetCurUseSkinId(int id) { manager->date.curUseSkinId = id; }
    const NewSkinConfig* curSkinConfig() const {
        Framework::CLog::Log("CurUseSkinId: ", CurUseSkinId());
        return SkinRow(skinConfigs, CurUseSkinId(), kindDefaultId);
    }
    // The resIndex of the row in use; 0 for a kind without rows.
    int curResId() const {
        const NewSkinConfig* row = curSkinConfig();
        return row ? row->resIndex : 0;
    }
    // Sets the skin in use and tells every listener, in the order they were added.
    void UseSkin(int id) {
        SetCurUseSkinId(id);
        const auto listeners = refreshSkinActions; // a listener may remove itself
        for (const RefreshAction& action : listeners)
            if (action) action();
    }
    void AddRefreshSkinAction(const RefreshAction& action) {
        for (const RefreshAction& added : refreshSkinActions)
            if (added == action) return;
        refreshSkinActions.push_back(action);
    }
    void RemoveRefreshSkinAction(const RefreshAction& action) {
        std::erase_if(refreshSkinActions, [&](const RefreshAction& added) { return added == action; });
    }

    // ---- owned skins ------------------------------------------------------------------
    const std::vector<int>& unlockedSkinIds() const { return manager->date.curUnlockSkinIds; }
    bool isUnlockAll() const { return unlockedSkinIds().size() >= skinConfigs.size(); }
    void AddUnlockSkinId(int id) {
        if (!CheckIsUnlock(id)) manager->date.curUnlockSkinIds.push_back(id);
    }
    bool CheckIsUnlock(int id) const {
        const auto& owned = unlockedSkinIds();
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    void UnlockAllSkin() {
        for (const int id : lockedSkinIds) AddUnlockSkinId(id);
        lockedSkinIds.clear();
    }
    // Takes one locked id at random off the locked list and hands it to
    // UnlockSkin; nothing when every skin is owned.
    void RandomUnlockOneSkin(SpriteCallback callback) {
        if (lockedSkinIds.empty()) return;
        const auto at = lockedSkinIds.begin() + Framework::RandomHelper::Random(0, static_cast<int>(lockedSkinIds.size()) - 1);
        const int id = *at;
        lockedSkinIds.erase(at);
        UnlockSkin(id, std::move(callback));
    }
    NewSkinConst::UnlockResult CheckRandomIsCanUnlock(const SpriteCallback&) const {
        return NewSkinConst::UnlockResult::Success;
    }

    // ---- icons -------------------------------------------------------------------------
    // A kind that draws icons from its own files loads them here (and keeps
    // them in alreadyLoadIconSp); heads and frames use their atlas and do
    // nothing.
    virtual void LoadIconSprite(int, SpriteCallback) {}
    std::map<int, std::shared_ptr<Kelvo::Sprite>> alreadyLoadIconSp;

    NewSkinConst::SkinType skinType = NewSkinConst::SkinType::headSkin;
    ConfigMgr::SkinTable skinConfigs;
    float itemW = 362, itemH = 288, itemGapW = 32, itemGapH = 32;
    float itemSpaceW() const { return itemW + itemGapW; }
    float itemSpaceH() const { return itemH + itemGapH; }
    std::vector<int> lockedSkinIds;
    std::vector<RefreshAction> refreshSkinActions;
    int unlockParam() const { return unlockParam_; }

protected:
    NewSkinControl(NewSkinManager<T>& kindManager, int kindDefault) : manager(&kindManager), kindDefaultId(kindDefault) {}

    // The kind's set-up: sets skinType, the cell sizes and skinConfigs, then
    // calls InitSkin of the base.
    virtual void InitSkin() {
        refreshSkinActions.clear();
        const int defaultId = ConfigMgr::GetDefaultSkinId(skinConfigs);
        if (CurUseSkinId() == 0) SetCurUseSkinId(defaultId);
        AddUnlockSkinId(CurUseSkinId());
        AddUnlockSkinId(defaultId);
        RefreshLockedSkinIds();
        unlockParam_ = 0;
    }

    // How a kind grants a skin drawn by RandomUnlockOneSkin; heads and frames
    // grant nothing here.
    virtual void UnlockSkin(int, SpriteCallback) {}

    void RefreshLockedSkinIds() {
        lockedSkinIds.clear();
        for (const auto& [id, row] : skinConfigs)
            if (!CheckIsUnlock(id) && std::find(lockedSkinIds.begin(), lockedSkinIds.end(), id) == lockedSkinIds.end())
                lockedSkinIds.push_back(id);
    }

    NewSkinManager<T>* manager;
    int kindDefaultId;

private:
    int unlockParam_ = 0;
};

} // namespace Proj_vemt
