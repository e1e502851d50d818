/*
 * Decides when ads and the rating prompt may appear, and sends the level and activity reports.
 * Each call that shows an ad first puts the current level and the settings to AdShowRules, and an
 * interstitial can give way to the rating prompt. The reports share one path: fetch a record, fill
 * it, send it, log it. Without a report manager they return before logging, and without an ads
 * manager no ad call is made.
 */
#include "game/services/AdControl.h"

#include "framework/log/CLog.h"
#include "framework/time/TimeModule.h"
#include "data/userdata/GlobalData.h"
#include "game/config/ConfigMgr.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/report/NewReportRecords.h"
#include "sdk/report/ReportManager.h"

namespace Proj_vemt {

using Framework::CLog;
using Framework::LogTAG;

namespace {
constexpr Framework::LogColor kGreen{0, 1, 0};
constexpr int kBannerBottom = 1;
} // namespace

AdControl& AdControl::Instance() {
    static AdControl instance;
    return instance;
}

AdLevelSettings AdControl::Settings() const {
    // A settings source, when set, replaces the config row entirely. Either is read anew on each
    // call, so a change takes effect at the next check.
    if (settingsSource_) return settingsSource_();
    const auto& row = ConfigMgr::Instance().settingConfig;
    // Filled by position, so the order must follow the fields of AdLevelSettings.
    return {row.BannerShowLevel, row.InsertAdShowLevel, row.EvaluateShowLevel, row.EvaluateShowAgainLevel};
}

// ---- ads --------------------------------------------------------------------

void AdControl::ShowBanner() {
    if (!AdShowRules::BannerDue(CurLevel(), Settings())) return;
    if (auto* ads = ZelSDK::AdsManager::Instance()) ads->ShowBanner(kBannerBottom, true);
}

void AdControl::HideBanner() {
    CLog::Log("隐藏横幅广告");
    if (auto* ads = ZelSDK::AdsManager::Instance()) ads->HideBanner();
}

// More than a query: it may open the rating prompt and store its time, so call it once per chance
// to show an ad.
bool AdControl::InsertAdDue() {
    const AdLevelSettings settings = Settings();
    const int level = CurLevel();
    if (!AdShowRules::InsertAdDue(level, settings)) return false;
    // The prompt takes the ad's place only if it really opened; when ShowEvaluate returns false,
    // the ad goes ahead.
    if (AdShowRules::InsertAdAsksEvaluate(level, settings) && ShowEvaluate()) return false;
    CLog::Log("显示插屏广告");
    return true;
}

void AdControl::ShowInsertAD() {
    if (!InsertAdDue()) return;
    if (auto* ads = ZelSDK::AdsManager::Instance()) ads->ShowInterst(true);
}

void AdControl::ShowNewInsertAD(const std::string& name) {
    if (!InsertAdDue()) return;
    if (auto* ads = ZelSDK::AdsManager::Instance()) ads->ShowInterstNew(name, true);
}

// Keeps the level rule but skips the rating step, so the ad is requested even at a level where
// InsertAdDue would have asked for a rating instead.
void AdControl::ShowNewInsertADWithouEvaluate(const std::string& name) {
    if (!AdShowRules::InsertAdDue(CurLevel(), Settings())) return;
    CLog::Log("显示插屏广告");
    if (auto* ads = ZelSDK::AdsManager::Instance()) ads->ShowInterstNew(name, true);
}

bool AdControl::ShowEvaluate() {
    const std::int64_t now = Framework::TimeModule::GetNowTimeLong();
    // Without a level state both the passes of today and the last prompt time count as 0.
    const int todayPass = levelState_ ? levelState_->TodayPassLevel() : 0;
    const std::int64_t lastTime = levelState_ ? levelState_->EvaluateTime() : 0;
    if (!AdShowRules::EvaluateDue(CurLevel(), todayPass, lastTime, now, Settings())) return false;
    const bool shown = evaluatePrompt_ && evaluatePrompt_();
    // The time is stored only after the prompt was shown, so a refused one does not count as the
    // latest.
    if (shown && levelState_) levelState_->SetEvaluateTime(now);
    // The logged 1 or 0 comes from the global flag, not from shown.
    CLog::Log("显示评价:" + std::string(Framework::GlobalData::IsShowEvaluate() != 0 ? "1" : "0"));
    return shown;
}

// ---- reports ----------------------------------------------------------------

void AdControl::ReportStartLeve(int level) {
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    // The record stays owned by this function and is lent to the send call as a raw pointer. The
    // level goes both into the record and along as an argument.
    auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::game_start>(true, false);
    record->SetInt("mode_level", level);
    reports->NewReportGameStart(record.get(), level);
    CLog::LogByColor(LogTAG::GameTAG1, kGreen, "上报关卡开始：" + std::to_string(level));
}

void AdControl::ReportLevelSucceed(int level) {
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::game_complete>(true, false);
    record->SetInt("mode_level", level);
    reports->NewReportGameComplete(record.get(), level);
    CLog::LogByColor(LogTAG::GameTAG1, kGreen, "上报关卡结束：" + std::to_string(level));
}

void AdControl::ReportLevelFail(int level) {
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::game_fail>(true, false);
    record->SetInt("mode_level", level);
    reports->NewReportGameFail(record.get(), level);
    CLog::LogByColor(LogTAG::GameTAG1, kGreen, "上报关卡失败：" + std::to_string(level));
}

// The shared body of the four activity reports below. ReportSignin(3), for example, sends the name
// "signin" with the parameter "3" and logs a line ending in signin_3.
void AdControl::ReportActivity(const std::string& name, const std::string& param, const std::string& logText) {
    auto* reports = ZelSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<ZelSDK::NewReport::activity_complete>(true, false);
    record->SetText("activity_name", name);
    // An empty parameter is left out of the record instead of being sent as empty text; name_use
    // and relive_coin rely on this.
    if (!param.empty()) record->SetText("activity_param1", param);
    reports->NewReport_activity_complete(record.get());
    CLog::LogByColor(LogTAG::GameTAG1, kGreen, logText);
}

void AdControl::ReportSignin(int day) {
    ReportActivity("signin", std::to_string(day), "上报签到领取天数：signin_" + std::to_string(day));
}

void AdControl::ReportRewardGet(int index) {
    ReportActivity("reward_get", std::to_string(index), "上报进度奖励领取：reward_get_" + std::to_string(index));
}

void AdControl::ReportNameUse() { ReportActivity("name_use", {}, "上报花费金币随机名字：name_use"); }

void AdControl::ReportReliveCoin() { ReportActivity("relive_coin", {}, "上报金币复活：relive_coin"); }

} // namespace Proj_vemt
