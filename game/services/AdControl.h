#pragma once
// AdControl — the game's rules for the banner, interstitial ads and the
// store-rating prompt, and the game's analytics reports.
#include "game/services/AdShowRules.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Proj_vemt {

// The level state the ad rules read, and the rating time they write; the
// level control provides it.
class IAdLevelState {
public:
    virtual ~IAdLevelState() = default;
    virtual int CurLevel() const = 0;
    virtual int TodayPassLevel() const = 0;
    virtual std::int64_t EvaluateTime() const = 0; // seconds
    virtual void SetEvaluateTime(std::int64_t seconds) = 0;
};

class AdControl {
public:
    static AdControl& Instance();

    // ---- wiring --------------------------------------------------------------
    void SetLevelState(std::shared_ptr<IAdLevelState> state) { levelState_ = std::move(state); }
    // Shows the platform's store-rating prompt; true when it was shown.
    void SetEvaluatePrompt(std::function<bool()> prompt) { evaluatePrompt_ = std::move(prompt); }
    // The level rule values; read from the settings row when not given.
    void SetSettingsSource(std::function<AdLevelSettings()> source) { settingsSource_ = std::move(source); }

    // ---- ads -----------------------------------------------------------------
    void ShowBanner();
    void HideBanner();
    void ShowInsertAD();
    void ShowNewInsertAD(const std::string& name);
    void ShowNewInsertADWithouEvaluate(const std::string& name);
    bool ShowEvaluate();

    // ---- reports -------------------------------------------------------------
    void ReportStartLeve(int level);
    void ReportLevelSucceed(int level);
    void ReportLevelFail(int level);
    void ReportSignin(int day);
    void ReportRewardGet(int index);
    void ReportNameUse();
    void ReportReliveCoin();
    // The item framework reports items itself; these stay silent. Templates so
    // this header needs no item types.
    template <class ItemType> void ReportItemGet(ItemType, const std::vector<std::any>&) {}
    template <class ItemType> void ReportItemCost(ItemType, const std::vector<std::any>&) {}

private:
    AdControl() = default;

    AdLevelSettings Settings() const;
    int CurLevel() const { return levelState_ ? levelState_->CurLevel() : 0; }
    // Shared head of the two evaluate-aware interstitials: true when one is due.
    bool InsertAdDue();
    void ReportActivity(const std::string& name, const std::string& param, const std::string& logText);

    std::shared_ptr<IAdLevelState> levelState_;
    std::function<bool()> evaluatePrompt_;
    std::function<AdLevelSettings()> settingsSource_;
};

} // namespace Proj_vemt
