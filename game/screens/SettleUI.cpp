/*
 * Pays a won level's gold once, plain or multiplied. SetUp resets the choice latch, loads the
 * reward and multipliers with ShowReward, then starts the sweep, whose updates turn the pointer's
 * x into a zone and the zone into a multiplier. OnNext and OnVideoResult both have to win the
 * latch before they stop the pointer and call Pay. Pay starts the coin flight and books the gold
 * straight away; the flight's callback pops the panel out, and CloseBefore moves the level flow
 * on. ratioIndex links the sweep to the payment.
 */
#include "game/screens/SettleUI.h"

#include "framework/log/CLog.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/tween/UITweens.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/ConfigMgr.h"
#include "game/level/LevelControl.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/widgets/FlyCoinAnima.h"
#include "sdk/ads/UIVideoBtn.h"
#include "ui/widgets/UIExtension.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

namespace {

// The level just won: the row it played; before any level the row the
// current-level key names, as the level table counts them.
const LevelConfig* WonLevelRow() {
    const LevelControl& level = LevelControl::I();
    if (const LevelConfig* played = level.GetPlayedLevelConfig()) return played;
    const int rows = static_cast<int>(ConfigMgr::Instance().dicLevel.size());
    // Steps back one row from the current-level key, and from 0 wraps to the last: key 5 asks for
    // row 4, key 0 in a table of 30 rows asks for row 30.
    return level.GetLevelConfigById(level.configLevel() != 0 ? level.configLevel() - 1 : rows);
}
} // namespace

SettleUI::SettleUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::FadeIn;
    CloseAnim = Framework::EUIAnim::None;
}

SettleUI::~SettleUI() { StopPointer(); }

// The comparisons are strict, so a boundary belongs to the cell on its right: −180 gives 1, 60
// gives 3 and 180 gives 4. The outer cells are open-ended, which keeps the result within 0 to 4.
int SettleUI::ZoneOf(float x) {
    if (x < -180) return 0;
    if (x < -60) return 1;
    if (x < 60) return 2;
    if (x < 180) return 3;
    return 4;
}

// With ratios {2, 3}, zone 1 gives 3, while zone 2 lies past the end and gives 1. The sign is
// tested before the cast, since a negative zone would turn into a huge index.
int SettleUI::RatioAt(const std::vector<int>& ratios, int zone) {
    if (zone >= 0 && zone < static_cast<int>(ratios.size())) return ratios[static_cast<std::size_t>(zone)];
    Framework::CLog::Error("SettleUI: SettleADGetCoinRatio has " + std::to_string(ratios.size()) +
                           " multipliers, cell " + std::to_string(zone) + " counts as 1");
    return 1;
}

void SettleUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    imgRatioFlg = Get<Kelvo::RectTransform>("imgRatioFlg");
    btn_next = Get<Kelvo::Button>("btn_next");
    btn_adRatioGet = Get("btn_adRatioGet");
    txt_gold_addnum = Get<Kelvo::Text>("txt_gold_addnum");
    texRatioCoin = Get<Kelvo::Text>("texRatioCoin");
    texRatio = Get<Kelvo::Text>("texRatio");
    objFlyCoins = Get("objFlyCoins");
    flyTarget = Get("flyTarget");
    root = Get("root");
    objRatioV = Get("objRatioV");
}

void SettleUI::SetUp() {
    if (btn_next) Framework::UIExtension::AddClick(btn_next, [this] { OnNext(); });
    if (auto* video = btn_adRatioGet ? btn_adRatioGet->GetComponent<Framework::Tools::UIVideoBtn>() : nullptr) {
        video->AddVideoBtnEvent([this](bool ready) { OnVideoPress(ready); });
        video->AddVideoPlayCallBack([this](bool watched) { OnVideoResult(watched); });
    }
    PanelPop::In(root);
    choice = ChoiceLatch{};
    // This has to come before StartPointer: the sweep's updates multiply goldReward and look up
    // ratios.
    ShowReward();
    StartPointer();
}

void SettleUI::OpenLater() {
    BaseUI::OpenLater();
    AudioCtrl::Instance().PLayClip(AudioDefine::passLevelSound);
}

void SettleUI::OnVideoPress(bool videoReady) {
    // The sound confirms a press that the latch accepted; a refused press stays silent.
    if (choice.TryHoldForVideo(videoReady)) AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
}

void SettleUI::OnVideoResult(bool watched) {
    // Only the video this screen is waiting for pays, and only when watched.
    if (!choice.TakeVideoResult(watched)) return;
    StopPointer();
    Pay(true);
}

void SettleUI::OnNext() {
    if (!choice.TryTake()) return;
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    // The pointer stops before Pay in both routes, so no update can change ratioIndex while the
    // payment is made.
    StopPointer();
    Pay(false);
}

void SettleUI::ShowReward() {
    const LevelConfig* row = WonLevelRow();
    if (!row) Framework::CLog::Error("SettleUI: no level row for the reward, paying 0");
    goldReward = row ? row->goldReward : 0;
    if (txt_gold_addnum) txt_gold_addnum->text = "+" + std::to_string(goldReward);
    ratios = ConfigMgr::Instance().settingConfig.SettleADGetCoinRatio;
    if (!objRatioV) return;
    const int cells = objRatioV->childCount();
    // The table must cover both the template's cells and the five zones the pointer can reach: 5
    // multipliers are enough for 4 cells, but are logged as short for 6.
    if (static_cast<int>(ratios.size()) < std::max(cells, zoneCount))
        Framework::CLog::Error("SettleUI: SettleADGetCoinRatio has " + std::to_string(ratios.size()) +
                               " multipliers for " + std::to_string(std::max(cells, zoneCount)) + " cells");
    for (int i = 0; i < cells; ++i) {
        Kelvo::SceneObject* cell = objRatioV->GetChild(i);
        auto texts = cell->GetComponentsInChildren<Kelvo::Text>(true);
        // Same fallback as RatioAt, so a cell without a multiplier reads ×1 and also pays ×1.
        if (!texts.empty()) texts.front()->text = "×" + std::to_string(i < static_cast<int>(ratios.size()) ? ratios[static_cast<std::size_t>(i)] : 1);
    }
}

void SettleUI::StartPointer() {
    if (!imgRatioFlg) return;
    float seconds = static_cast<float>(ConfigMgr::Instance().settingConfig.SettleRatioAniTime);
    if (seconds <= 0) {
        // An endless sweep of no length would never leave its first frame.
        Framework::CLog::Error("SettleUI: SettleRatioAniTime must be positive, sweeping in 1 s");
        seconds = 1;
    }
    // Sweeps from where the template placed the pointer to pointerEndX and back again; seconds is
    // the time for one direction.
    ratioTween = Kelvo::UITweens::DOAnchorPosX(*imgRatioFlg, pointerEndX, seconds);
    // The screen owns the tween and the tween owns its callback, so a shared pointer in there
    // would keep the screen alive in a circle.
    std::weak_ptr<BaseUI> self = weak_from_this();
    ratioTween->SetLoops(-1, Kelvo::LoopType::Yoyo)->SetEase(Kelvo::Ease::Linear)->OnUpdate([self] {
        if (auto screen = std::static_pointer_cast<SettleUI>(self.lock())) screen->OnPointerUpdate();
    });
}

// Several routes end here: a choice, closing, disposal and the destructor. After the reset a
// repeated call finds no tween and does nothing.
void SettleUI::StopPointer() {
    if (ratioTween && ratioTween->IsActive()) ratioTween->Kill(false);
    ratioTween.reset();
}

void SettleUI::OnPointerUpdate() {
    if (!imgRatioFlg) return;
    const int zone = ZoneOf(imgRatioFlg->anchoredPosition().x);
    // The captions are rewritten on a change of zone, not on every update. ratioIndex starts at
    // -1, which no zone equals, so the first update always writes them.
    if (zone == ratioIndex) return;
    const int ratio = RatioAt(ratios, zone);
    if (texRatio) texRatio->text = ScreenText::Format("SettleUI_Receive", ratio);
    if (texRatioCoin) texRatioCoin->text = "+" + std::to_string(goldReward * ratio);
    ratioIndex = zone;
}

// Called once the latch is won and the pointer has stopped. If no update ran before that,
// ratioIndex is still -1 and the zone is worked out from the pointer's position, or is 0 without a
// pointer.
void SettleUI::Pay(bool withVideo) {
    // The button's local position is copied unchanged, so coins and button need the same parent
    // space for the flight to start at the button.
    if (withVideo && objFlyCoins && btn_adRatioGet)
        objFlyCoins->transform()->setLocalPosition(btn_adRatioGet->transform()->localPosition());
    Show(objFlyCoins, true);
    const glm::vec3 target = flyTarget ? flyTarget->transform()->position() : glm::vec3(0.0f);
    std::weak_ptr<BaseUI> self = weak_from_this();
    tweenCoin = std::make_unique<UtilityMono::FlyCoinAnima>(objFlyCoins, target, nullptr, [self] {
        if (auto screen = std::static_pointer_cast<SettleUI>(self.lock())) screen->PopOut();
    });
    tweenCoin->StartFlyCoin();
    // The multiplier paid is the one the pointer showed when it stopped.
    const int zone = ratioIndex >= 0 ? ratioIndex : (imgRatioFlg ? ZoneOf(imgRatioFlg->anchoredPosition().x) : 0);
    // Booked now and not when the coins land, so cutting the flight short costs nothing. A reward
    // of 50 in a ×3 cell pays 150 with a video and 50 without.
    LevelControl::I().ChangeGold(withVideo ? goldReward * RatioAt(ratios, zone) : goldReward);
}

void SettleUI::PopOut() {
    PanelPop::OutAndClose(*this, root);
}

void SettleUI::CloseBefore() {
    BaseUI::CloseBefore();
    if (tweenCoin) tweenCoin->KillAnimaSqe();
    tweenCoin.reset();
    StopPointer();
    // Tied to closing and not to Pay, so the level flow waits until the coins and the pop-out are
    // done.
    LevelControl::I().Level_ReStart();
}

void SettleUI::Dispose() {
    BaseUI::Dispose();
    StopPointer();
    tweenCoin.reset();
    imgRatioFlg = nullptr;
    btn_next = nullptr;
    btn_adRatioGet = nullptr;
    txt_gold_addnum = nullptr;
    texRatioCoin = nullptr;
    texRatio = nullptr;
    objFlyCoins = nullptr;
    flyTarget = nullptr;
    root = nullptr;
    objRatioV = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
