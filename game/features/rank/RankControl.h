#pragma once
// RankControl — the player's standing in the level rank list: the rank
// number (1 is the top), the ever-growing score of passed levels, the daily
// rank drop, and what the rank rows draw for the player: the head sprite,
// the country flag and whether rows show flags or heads.
//
// The head comes through headSkinSource (the skin feature installs it);
// without one the default head of the skin table is shown. Main thread only.
#include "framework/logic/ControlBase.h"
#include "data/numbers/BigInteger.h"
#include "game/features/rank/RankData.h"
#include "game/features/rank/RankStanding.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Proj_vemt {

class RankManager;

class RankControl : public Framework::ControlBase<RankControl> {
public:
    static constexpr const char* TypeName = "RankControl";
    static constexpr const char* DefaultCountryFlag = "country_com";

    // ---- the standing ----------------------------------------------------------
    int CurPlayerRank() const { return Record().playerCurRank; }
    void SetCurPlayerRank(int rank) { Record().playerCurRank = rank; }
    const Framework::BigInteger& CurPlayerScore() const { return Standing().CurPlayerScore; }
    void AddPlayerScore(int stars) { Standing().AddPlayerScore(stars); }
    bool CheckOpenEvDayRankRefreshUI() { return Standing().CheckOpenEvDayRankRefreshUI(NowMs()); }
    // The player's row text: rank;head;name;score.
    std::string GetCurPlayerRankInfo(int rank, const Framework::BigInteger& score) const;

    // ---- the player's look -------------------------------------------------------
    using HeadSkinSource = std::function<std::string()>;
    void SetHeadSkinSource(HeadSkinSource source) { headSkinSource = std::move(source); }
    std::string GetPlayerImgName() const;
    // Actions told the new head sprite when the player's head changes (the
    // skin feature calls NotifyHeadChange). Add gives the id to remove.
    using HeadChangeAction = std::function<void(const std::string& headName)>;
    int AddHeadChangeAction(HeadChangeAction action);
    void RemoveHeadChangeAction(int id);
    void NotifyHeadChange(const std::string& headName);
    // Tells the rows the head the skin source now gives (the skin feature's
    // change action).
    void OnPlayerHeadChanged() { NotifyHeadChange(GetPlayerImgName()); }
    std::size_t HeadChangeActionCount() const { return headChangeActions.size(); }
    // The country of the device's code; a code of no row keeps the default.
    void OnCountryCode(const std::string& code);
    bool isUseCountryFlg = false;
    std::string playerCountryFlag = DefaultCountryFlag;

    // ---- the record ----------------------------------------------------------------
    // The clock in ms from 1970-01-01 08:00 local (tests set their own).
    using ClockMs = std::function<std::int64_t()>;
    void SetClock(ClockMs clock) { clockMs = std::move(clock); }
    void OnRecordLoaded(RankManager& manager);
    void WriteScore(RankData& record) const;

    // ---- control -------------------------------------------------------------------
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

private:
    friend class Framework::ControlBase<RankControl>;
    RankControl() = default;

    RankData& Record() const;
    RankStanding& Standing() const;
    std::int64_t NowMs() const;

    RankManager* dataManager = nullptr;
    mutable RankData fallbackRecord;
    mutable std::unique_ptr<RankStanding> standing_;
    HeadSkinSource headSkinSource;
    ClockMs clockMs;
    std::map<int, HeadChangeAction> headChangeActions;
    int nextActionId = 1;
};

} // namespace Proj_vemt
