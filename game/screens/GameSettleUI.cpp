#include "game/screens/GameSettleUI.h"

#include "app/framework/log/CLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/ConfigMgr.h"
#include "game/level/LevelControl.h"
#include "game/screens/PanelPop.h"
#include "game/screens/RankItemMono.h"
#include "game/screens/RankItem_gs.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/widgets/CircleListCtrlMono.h"
#include "game/widgets/FlyCoinAnima.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

GameSettleUI::GameSettleUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

GameSettleUI::~GameSettleUI() = default;

bool GameSettleUI::LevelWasNew() {
    // The level has already moved on to the next one.
    const LevelControl& level = LevelControl::I();
    return level.CurLevel() - 1 >= level.MaxUnlockLevelIndex();
}

void GameSettleUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    nextPressed = false;
    const int stars = LevelControl::I().curLevelGetStarNum;
    ctrl.GameSettleInit(LevelWasNew(), stars);
    const int shownStars = stars > 0 ? stars : ConfigMgr::Instance().settingConfig.InitStarNum;
    ScreenText::Set(Get<Kelvo::Text>("txt_star_num"), "+" + std::to_string(ctrl.IsLevelUp ? shownStars : 0));
    ScreenText::Set(Get<Kelvo::Text>("txt_curgold_num"), std::to_string(LevelControl::I().CurGoldNum()));
    Show(Get("objRankScroll"), true);
    Kelvo::SceneObject* content = Get("objRankContent");
    Kelvo::SceneObject* slot = Get("rankslot");
    if (content && slot) {
        auto* list = content->GetComponent<UtilityMono::CircleListCtrlMono>();
        if (!list) list = content->AddComponent<UtilityMono::CircleListCtrlMono>();
        ctrl.InitRankList(list, *slot);
    } else {
        Framework::CLog::Error("GameSettleUI: the template has no rank list or row, the climb is not shown");
    }
    std::weak_ptr<BaseUI> self = weak_from_this();
    PanelPop::In(Get("obj"), [self] {
        if (auto screen = std::static_pointer_cast<GameSettleUI>(self.lock())) screen->AfterShow();
    });
}

void GameSettleUI::AfterShow() {
    AudioCtrl::Instance().PLayClip(AudioDefine::passLevelSound);
    if (auto* next = Get<Kelvo::Button>("btnNext")) Framework::UIExtension::AddClick(next, [this] { OnNext(); });
    FlyStars();
}

void GameSettleUI::FlyStars() {
    RankItemMono* player = ctrl.PlayerRow();
    Kelvo::SceneObject* stars = Get("objFlyStars");
    if (!player || !stars || !player->rowItem || !player->rowItem->starTrans) {
        ctrl.StartMove();
        return;
    }
    Show(stars, true);
    std::weak_ptr<BaseUI> self = weak_from_this();
    tweenStar = std::make_unique<UtilityMono::FlyCoinAnima>(stars, player->rowItem->starTrans->position(), nullptr, [self] {
        if (auto screen = std::static_pointer_cast<GameSettleUI>(self.lock())) screen->ctrl.StartMove();
    });
    tweenStar->StartFlyCoin();
}

void GameSettleUI::OnNext() {
    if (nextPressed) return;
    nextPressed = true;
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    std::weak_ptr<BaseUI> self = weak_from_this();
    PanelPop::Out(Get("obj"), [self] {
        if (auto screen = self.lock()) screen->CloseSelf();
    });
}

void GameSettleUI::CloseBefore() {
    BaseUI::CloseBefore();
    if (tweenStar) tweenStar->KillAnimaSqe();
    tweenStar.reset();
    ctrl.CloseUIBefore();
    LevelControl::I().Level_ReStart();
}

void GameSettleUI::Dispose() {
    if (tweenStar) tweenStar->KillAnimaSqe();
    tweenStar.reset();
    ctrl.CloseUIBefore();
    BaseUI::Dispose();
}

} // namespace Proj_vemt::UI::MainMenu
