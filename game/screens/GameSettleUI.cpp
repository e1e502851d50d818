/*
 * Runs the settle screen as a chain of steps around the shared settle controller. SetUp
 * initialises the controller and starts the rank list routine, and OpenLater writes the numbers
 * and starts the pop-in. When that ends, AfterShow binds the buttons and may start the star
 * flight. Next and a watched video both end in Leave, with nextPressed shared between them so that
 * only the first one counts.
 */
#include "game/screens/GameSettleUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/level/LevelControl.h"
#include "game/screens/NewGameSettleUICtrl.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/widgets/CircleListCtrlMono.h"
#include "game/widgets/ImageText.h"
#include "game/widgets/MidLayoutMono.h"
#include "game/utility/UtilityWays.h"
#include "sdk/ads/UIVideoBtn.h"
#include "ui/widgets/UIExtension.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

namespace {
NewGameSettleUICtrl& Ctrl() { return NewGameSettleUICtrl::Instance(); }
} // namespace

GameSettleUI::GameSettleUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

GameSettleUI::~GameSettleUI() = default;

void GameSettleUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    btnNext = Get<Kelvo::Button>("btnNext");
    btnRatioCoinAD = Get("btnRatioCoinAD");
    objRatioV = Get("objRatioV");
    imgRatioFlg = Get<Kelvo::RectTransform>("imgRatioFlg");
    objbtnRatioCoinAD = Get("objbtnRatioCoinAD");
    objRankContent = Get<UtilityMono::CircleListCtrlMono>("objRankContent");
    texRatio = Get<Kelvo::Text>("texRatio");
    objCoin = Get("objCoin");
    obj = Get("obj");
    objRankScroll = Get("objRankScroll");
    txt_star_num = Get<Kelvo::Text>("txt_star_num");
    txt_curgold_num = Get<Kelvo::Text>("txt_curgold_num");
    imgtxt_gold_num = Get<ImageText>("imgtxt_gold_num");
    FlyObjs = Get("objFlyStars");
}

void GameSettleUI::SetUp() {
    // Hidden until the pop-in starts, so nothing shows at full size first.
    Show(obj, false);
    nextPressed = false;
    coinLayout = objCoin ? objCoin->GetComponent<UtilityMono::MidLayoutMono>() : nullptr;
    // The controller is initialised before its rank list routine is created and started on the
    // list component.
    Ctrl().GameSettleInit();
    Show(objRankScroll, true);
    if (objRankContent) objRankContent->StartRoutine(Ctrl().InitRankList(objRankContent));
}

void GameSettleUI::RefreshCoinBlock() {
    // Only hides: when the level is up, the block keeps the visibility it already had.
    if (!Ctrl().IsLevelUp()) Show(objCoin, false);
}

void GameSettleUI::OpenLater() {
    BaseUI::OpenLater();
    AudioCtrl::Instance().PLayClip(AudioDefine::passLevelSound);
    nextPressed = false;
    RefreshCoinBlock();
    SetUpMultiplier();
    if (txt_star_num) txt_star_num->text = "+" + std::to_string(LevelControl::I().curLevelGetStarNum);
    if (txt_curgold_num) txt_curgold_num->text = std::to_string(LevelControl::I().CurGoldNum());
    // The coins the multiplier applies to, after their inline icon.
    if (imgtxt_gold_num)
        imgtxt_gold_num->m_Text = ImageText::GetImageText("icon_gold", 56) + " +" + std::to_string(Ctrl().normalCoin());
    // The pop-in may end after the screen has been released, so its callback holds a weak pointer
    // and then does nothing.
    std::weak_ptr<BaseUI> self = weak_from_this();
    UtilityMono::UtilityWays::Instance().UI_scaleShow(obj, [self] {
        if (auto screen = std::static_pointer_cast<GameSettleUI>(self.lock())) screen->AfterShow();
    });
}

void GameSettleUI::SetUpMultiplier() {
    // The multiplier belongs to a level-up. Otherwise the video button is hidden and the pointer
    // sweep is never set up, which is why the video handlers test ratioAnimTw for null.
    if (!Ctrl().IsLevelUp()) {
        Show(objbtnRatioCoinAD, false);
        return;
    }
    std::weak_ptr<BaseUI> self = weak_from_this();
    Ctrl().RatioAnimVInit(objRatioV, imgRatioFlg, [self](int ratio) {
        if (auto screen = std::static_pointer_cast<GameSettleUI>(self.lock())) screen->OnRatio(ratio);
    });
    Show(objbtnRatioCoinAD, true);
}

void GameSettleUI::OnRatio(int ratio) {
    // The table's text carries the multiplication sign itself.
    ScreenText::Set(texRatio, ScreenText::Format("SettleUI_Receive", ratio));
}

void GameSettleUI::AfterShow() {
    NewGameSettleUICtrl& ctrl = Ctrl();
    // The rank rows and the pop-in can finish in either order. This flag records that the panel is
    // in place, and the stars fly from here only if the rows have already loaded.
    ctrl.isOpenLater = true;
    if (ctrl.loadRankItemCom) ctrl.StartStarFly();
    if (btnNext) Framework::UIExtension::AddClick(btnNext, [this] { OnNext(); });
    if (auto* video = btnRatioCoinAD ? btnRatioCoinAD->GetComponent<Framework::Tools::UIVideoBtn>() : nullptr) {
        video->AddVideoBtnEvent([](bool ready) {
            if (!ready) return;
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            // Holds the pointer still while the video plays, since GetRatioAdd is called only
            // after it has been watched.
            if (Ctrl().ratioAnimTw) Ctrl().ratioAnimTw->Pause();
        });
        video->AddVideoPlayCallBack([this](bool watched) {
            if (!watched) {
                if (Ctrl().ratioAnimTw) Ctrl().ratioAnimTw->Play();
                return;
            }
            // If Next was taken first, a watched video neither pays nor starts a second level.
            if (nextPressed) return;
            nextPressed = true;
            // Paid before Leave, which starts the next level and closes the screen, running the
            // controller's own closing step.
            Ctrl().GetRatioAdd();
            Leave();
        });
    }
    // Sets full size outright, whatever scale the pop-in ended on.
    if (obj) obj->transform()->setLocalScale(glm::vec3(1));
    interactive = true;
}

void GameSettleUI::OnNext() {
    if (nextPressed) return;
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    nextPressed = true;
    Leave();
}

void GameSettleUI::Leave() {
    // The next level starts while this screen is still open; the closing and the interstitial ad
    // follow.
    LevelControl::I().Level_Start();
    CloseSelf();
    AdControl::Instance().ShowInsertAD();
}

void GameSettleUI::CloseBefore() {
    BaseUI::CloseBefore();
    Ctrl().CloseUIBefore();
}

void GameSettleUI::Dispose() {
    BaseUI::Dispose();
    // From here Interactive() answers false until another pop-in has ended.
    interactive = false;
    objRankContent = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
