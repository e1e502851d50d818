#pragma once
// NewSkinUIControl — the game's skin feature: owns the player's head and
// head-frame controls, through which the rank rows show the skins, and a
// countdown in whole seconds kept across pauses and restarts.
//
// Countdown states: idle (0, no timer) → running (AddTimeCount) → paused on
// "GamePause" true (the pause time is stored) → running again on "GamePause"
// false or at the next start, less the time away; a count used up while
// away ends idle.
//
// For the rank rows: Heads().curSkinName() / curResId() and Frames() the
// same, and AddRefreshSkinAction on either to hear a change. They always
// name a row while the table has one of the kind (see SkinRow).
#include "framework/core/AnyValue.h"
#include "framework/logic/ControlBase.h"
#include "game/features/HeadSkinControl.h"
#include "game/features/NewSkinUIManager.h"
#include "game/features/PooledManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Proj_vemt {

class NewSkinUIControl : public Framework::ControlBase<NewSkinUIControl> {
public:
    static constexpr const char* TypeName = "NewSkinUIControl";

    // The head and frame controls; made at OnInit (made on first use before).
    HeadSkinControl& Heads();
    HeadFrameSkinControl& Frames();

    // ---- countdown --------------------------------------------------------------
    // Starts a countdown unless one runs.
    void AddTimeCount(int seconds);
    // Resumes a paused countdown less the time away.
    void ReadSaveTime();
    void PauseGame(const Framework::EventArgs* args);
    // Milliseconds now: the platform's server time when it has one, else the device clock.
    static std::int64_t NowMs();

    int CurTimeCount() const { return Record().curTimeCount; }
    void SetCurTimeCount(int seconds) { Record().curTimeCount = seconds; }
    std::int64_t LastTimeSpan() const { return Record().lastExitTimeSpan; }
    void SetLastTimeSpan(std::int64_t ms) { Record().lastExitTimeSpan = ms; }
    int SkinUIClickAdBtnNum() const { return Record().skinUIClickAdBtnNum; }
    void SetSkinUIClickAdBtnNum(int n) { Record().skinUIClickAdBtnNum = n; }

    int timeCountTimerId = -1;

    // Kept for the skin screen.
    std::vector<float> itemPosXs;
    int adGetCoinTimeCount = 0;
    int adCanAddCoinNum = 0;
    NewSkinConst::SkinType curShowSkinType = NewSkinConst::SkinType::headSkin;

    // ---- control -----------------------------------------------------------------
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

private:
    friend class Framework::ControlBase<NewSkinUIControl>;
    NewSkinUIControl() { ActiveUpdate = false; }

    NewSkinUIData& Record() const { return skinUIManager.Get().data; }
    void MakeSkinControls();
    void StopTimeCount();
    void OnTimeCountTick();

    mutable PooledManager<NewSkinUIManager> skinUIManager;
    PooledManager<HeadSkinManager> headManager;
    PooledManager<HeadFrameSkinManager> frameManager;
    std::unique_ptr<NewSkinControl<HeadSkinData>> headSkinControl;
    std::unique_ptr<NewSkinControl<HeadFrameSkinData>> headFrameSkinControl;
    bool listening_ = false;
};

} // namespace Proj_vemt
