#pragma once
// GameSettleUI — the multiplier settle screen: stars won, the player's
// gold, a pointer sweeping over multiplier cells that a rewarded video pays
// on the level's gold, a next button that starts the next level, and the
// rank list in which the player's row climbs. The work is the settle
// controller's (NewGameSettleUICtrl); the screen owns the outlets, the
// buttons and the order of the calls. No level flow opens it; a test build
// opens it with F10 (DevScreens).
//
// Set up (controller set, rows arriving) → opened (the panel pops in) →
// interactive (buttons bound when the pop-in ends) → leaving (next pressed
// or a video watched: the next level starts, the screen closes). A video
// closed early returns to interactive with the pointer moving again.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Kelvo {
class Button;
class RectTransform;
class Text;
} // namespace Kelvo

namespace UtilityMono {
class CircleListCtrlMono;
class MidLayoutMono;
} // namespace UtilityMono

namespace Proj_vemt {
class ImageText;
}

namespace Proj_vemt::UI::MainMenu {

class GameSettleUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", GameSettleUI)

    GameSettleUI();
    ~GameSettleUI() override;

    void Refresh() override { RefreshCoinBlock(); }
    void Dispose() override;

    bool Interactive() const { return interactive; }
    bool NextPressed() const { return nextPressed; }
    Kelvo::SceneObject* FlyObjs = nullptr;

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void OpenLater() override;
    void CloseBefore() override;
    virtual void SetUpMultiplier();
    virtual void RefreshCoinBlock();

private:
    void AfterShow();
    void OnNext();
    void Leave();
    void OnRatio(int ratio);

    bool nextPressed = false;
    bool interactive = false;
    UtilityMono::MidLayoutMono* coinLayout = nullptr;

    Kelvo::Button* btnNext = nullptr;
    Kelvo::SceneObject* btnRatioCoinAD = nullptr;
    Kelvo::SceneObject* objRatioV = nullptr;
    Kelvo::RectTransform* imgRatioFlg = nullptr;
    Kelvo::SceneObject* objbtnRatioCoinAD = nullptr;
    UtilityMono::CircleListCtrlMono* objRankContent = nullptr;
    Kelvo::Text* texRatio = nullptr;
    Kelvo::SceneObject* objCoin = nullptr;
    Kelvo::SceneObject* obj = nullptr;
    Kelvo::SceneObject* objRankScroll = nullptr;
    Kelvo::Text* txt_star_num = nullptr;
    Kelvo::Text* txt_curgold_num = nullptr;
    ImageText* imgtxt_gold_num = nullptr;
};

inline const bool kGameSettleUIRegistered = Framework::UIScreenTable::Register<GameSettleUI>();

} // namespace Proj_vemt::UI::MainMenu
