/*
 * Ties the player's rank record to the rules that work on it, which live in a RankStanding built
 * on demand over the record in use. That record is the manager's once OnInit has found one; before
 * that, after OnDispose, or when the pool has none, it is a local fallback. Loading may finish
 * before or after OnInit, and either order ends in Normalise on the manager's record. The head and
 * the flag are kept apart from the record and come from the skin source, the config tables and the
 * device's country code.
 */
#include "game/features/rank/RankControl.h"

#include "framework/log/CLog.h"
#include "framework/time/TimeModule.h"
#include "data/managers/DataManagerPool.h"
#include "data/numbers/BigNumExtension.h"
#include "game/config/BigNumExtension_M.h"
#include "game/items/ConfigHelper.h"
#include "game/config/ConfigMgr.h"
#include "game/config/ExtesionMethod.h"
#include "game/config/LangConfigHelper.h"
#include "game/config/NewSkinConst.h"
#include "game/features/rank/RankManager.h"
#include "sdk/bridge/AppInfoManager.h"

namespace Proj_vemt {

using Framework::BigInteger;
using Framework::CLog;

namespace {

RankStanding::Settings SettingsFromConfig() {
    const ConfigMgr& config = ConfigMgr::Instance();
    RankStanding::Settings settings;
    settings.playerInitRank = config.PlayerInitRank();
    settings.rankDownLimit = config.newRankSettingConfig.rankDownLimit;
    settings.initStarNum = config.settingConfig.InitStarNum;
    // The three numbers above are copied when a standing is built, while the rank drop is asked of
    // ConfigHelper at each call.
    settings.rankDownNum = [](int rank) { return ConfigHelper::GetRandomRankDownNum(rank); };
    return settings;
}

// The head every player starts with: the first head skin of the skin table.
std::string DefaultHeadName() {
    for (const auto& [id, row] : ConfigMgr::Instance().dicNewSkin)
        if (row.skinType == static_cast<int>(NewSkinConst::SkinType::headSkin))
            return "head_" + ExtesionMethod::IntToString(row.resIndex, true);
    return {};
}

} // namespace

RankData& RankControl::Record() const { return dataManager ? dataManager->rankData : fallbackRecord; }

RankStanding& RankControl::Standing() const {
    // A standing is bound to the address of one record, so moving between the fallback and the
    // manager's record rebuilds it. New config values behind an unchanged address are not noticed
    // here; standing_ has to be reset for those.
    if (!standing_ || &standing_->Record() != &Record())
        standing_ = std::make_unique<RankStanding>(Record(), SettingsFromConfig());
    return *standing_;
}

std::int64_t RankControl::NowMs() const {
    if (clockMs) return clockMs();
    return Framework::TimeModule::LocalNowMs() - Framework::TimeModule::kDefaultStartMs;
}

void RankControl::OnRecordLoaded(RankManager& manager) {
    // Until OnInit has run, dataManager is null and a record that loads early is passed over;
    // OnInit then sees its loaded flag and calls back here.
    if (dataManager != &manager) return; // read again at OnInit
    Standing().Normalise(NowMs());
}

void RankControl::WriteScore(RankData& record) const {
    RankStanding& standing = Standing();
    // Only the record the standing works on gets a score; another instance is left as it was.
    if (&record != &standing.Record()) return;
    standing.WriteScore([](const BigInteger& score) {
        const std::string display = Framework::BigNumExtension::BigToString(score);
        CLog::Log("存档的玩家分数转换前：" + display);
        // The digits are spelled out from the display text, so they carry its cut precision and
        // not the exact score.
        const std::string digits = BigNumExtension_M::GetLargeNumStr(display);
        CLog::Log("存档的玩家分数：" + digits);
        return digits;
    });
}

std::string RankControl::GetCurPlayerRankInfo(int rank, const BigInteger& score) const {
    return std::to_string(rank) + ";" + GetPlayerImgName() + ";" + LangConfigHelper::Instance().PlayerName() + ";" +
           Framework::BigNumExtension::BigToString(score);
}

std::string RankControl::GetPlayerImgName() const {
    // A source that answers with an empty name counts as no source, so the row falls back to the
    // default head.
    if (headSkinSource)
        if (std::string name = headSkinSource(); !name.empty()) return name;
    return DefaultHeadName();
}

int RankControl::AddHeadChangeAction(HeadChangeAction action) {
    // Ids keep counting up even across OnDispose, so an id kept from before it cannot remove an
    // action added later.
    const int id = nextActionId++;
    headChangeActions.emplace(id, std::move(action));
    return id;
}

void RankControl::RemoveHeadChangeAction(int id) { headChangeActions.erase(id); }

void RankControl::NotifyHeadChange(const std::string& headName) {
    // A copy: an action may remove itself (a row recycled by the change).
    const auto actions = headChangeActions;
    // The live map is checked before each call: if action 1 removes action 2, action 2 is skipped
    // although the copy still holds it. Actions added during the round wait for the next change.
    for (const auto& [id, action] : actions)
        if (headChangeActions.count(id)) action(headName);
}

void RankControl::OnCountryCode(const std::string& code) {
    // Reset first, so a code without a row gives the default flag and not the one found for an
    // earlier code.
    playerCountryFlag = DefaultCountryFlag;
    for (const auto& [id, row] : ConfigMgr::Instance().dicCountryConfig)
        for (const std::string& rowCode : row.countryCode)
            if (rowCode == code) {
                playerCountryFlag = row.countryFlagName;
                return;
            }
}

void RankControl::OnInit() {
    dataManager = Framework::DataManagerPool::Instance().GetModel<RankManager>();
    if (!dataManager) CLog::Error("RankControl.OnInit: no RankManager in the data manager pool");
    // Dropped even if the record's address is the same, so that the next standing reads the config
    // afresh.
    standing_.reset();
    if (dataManager && dataManager->loaded) OnRecordLoaded(*dataManager);
    else Standing().Normalise(NowMs());
    isUseCountryFlg = false;
    // Set before the country code is requested, so an answer that comes at once is not
    // overwritten.
    playerCountryFlag = DefaultCountryFlag;
    if (auto* info = ZelSDK::AppInfoManager::Instance())
        info->GetOnlineOsCountryCode_Override([](const std::string& code) { RankControl::I().OnCountryCode(code); });
}

void RankControl::OnDispose() {
    dataManager = nullptr;
    // The fallback record keeps its address when it is cleared below, so without this reset a
    // standing built on it would live on.
    standing_.reset();
    fallbackRecord = {};
    headSkinSource = nullptr;
    clockMs = nullptr;
    headChangeActions.clear();
}

} // namespace Proj_vemt
