#pragma once
// SettleUI — the screen of a won level: the level's gold reward, a pointer
// sweeping over a bar of multiplier cells, a rewarded video that pays the
// reward times the multiplier under the pointer, and a next button that pays
// it plainly. Either way the coins fly to the gold counter, the panel pops
// out, and closing starts the next level.
//
// The player gets one choice: whichever of next or a watched video takes it
// first is paid, once; every later press or video result is ignored.
#include "engine/tween/TweenTypes.h"
#include "game/screens/ChoiceLatch.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <memory>
#include <vector>

namespace Kelvo {
class Button;
class RectTransform;
class Text;
} // namespace Kelvo

namespace UtilityMono {
class FlyCoinAnima;
}

namespace Proj_vemt::UI::MainMenu {

class SettleUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", SettleUI)

    static constexpr int zoneCount = 5;
    static constexpr float pointerEndX = 250;

    SettleUI();
    ~SettleUI() override;

    // The cell under the pointer at anchored x: the bar's five cells are
    // split at −180, −60, 60 and 180.
    static int ZoneOf(float x);
    // The multiplier of a cell; a table too short for the bar counts the
    // missing cells as 1 and logs it.
    static int RatioAt(const std::vector<int>& ratios, int zone);

    void Refresh() override {}
    void Dispose() override;

    int GoldReward() const { return goldReward; }
    int RatioIndex() const { return ratioIndex; }
    const ChoiceLatch& Choice() const { return choice; }

    // The buttons' actions, public for the replay and tests.
    void OnNext();
    void OnVideoPress(bool videoReady);
    void OnVideoResult(bool watched);

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void ShowReward();
    void StartPointer();
    void StopPointer();
    void OnPointerUpdate();
    void Pay(bool withVideo);
    void PopOut();

    int goldReward = 0;
    std::vector<int> ratios;
    int ratioIndex = -1;
    Kelvo::TweenPtr ratioTween;
    std::unique_ptr<UtilityMono::FlyCoinAnima> tweenCoin;
    ChoiceLatch choice;

    Kelvo::RectTransform* imgRatioFlg = nullptr;
    Kelvo::Button* btn_next = nullptr;
    Kelvo::SceneObject* btn_adRatioGet = nullptr;
    Kelvo::Text* txt_gold_addnum = nullptr;
    Kelvo::Text* texRatioCoin = nullptr;
    Kelvo::Text* texRatio = nullptr;
    Kelvo::SceneObject* objFlyCoins = nullptr;
    Kelvo::SceneObject* flyTarget = nullptr;
    Kelvo::SceneObject* root = nullptr;
    Kelvo::SceneObject* objRatioV = nullptr;
};

inline const bool kSettleUIRegistered = Framework::UIScreenTable::Register<SettleUI>();

} // namespace Proj_vemt::UI::MainMenu
