/*
 * Drives the level HUD from game events: a cleared match steps the combo, a level state change or
 * pause starts and stops the clock, and a prop change rewrites the stocks. Two timers run side by
 * side, the TimeModule countdown known by timerId and the tween that empties the combo bar.
 * StartTiming and StopTiming act on both, and remainSeconds carries the countdown from one run to
 * the next. SetUp binds buttons and listeners, OpenLater fills the display, and CloseBefore ends
 * both timers and removes the listeners.
 */
#include "game/screens/GameMainUI.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/tween/UITweens.h"
#include "engine/ui/widgets/Button.h"
#include "game/boardview/OperationControl.h"
#include "game/config/ConfigMgr.h"
#include "game/config/ExtesionMethod.h"
#include "game/config/GameEventType.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelEnums.h"
#include "game/level/PropControl.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/utility/UtilityHelper.h"
#include "sdk/ads/UIVideoBtn.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

#include <algorithm>
#include <string>

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;
using Framework::MsgDispatcher;

namespace {
constexpr const char* screenNameSpace = "Proj_vemt.UI.MainMenu";

Framework::TimeModule* Clock() { return GameFrameEntry::HaveModule<Framework::TimeModule>(); }

// Combos past the end of the table use the row whose key equals its size: with 5 rows, combo 8
// reads key 5. This expects keys that run from 1 without gaps. An empty table or a missing key
// gives null, which ComboStep treats as no stars and no time.
const ComboConfig* ComboRow(int combo) {
    const auto& table = ConfigMgr::Instance().dicCombo;
    if (table.empty()) return nullptr;
    const int key = std::min(combo, static_cast<int>(table.size()));
    auto it = table.find(Framework::ConfigKey{static_cast<std::int64_t>(key)});
    return it != table.end() ? &it->second : nullptr;
}

// Absent arguments and an index past the end both give null, so a handler has a single pointer to
// test before it acts.
template <class T> const T* Arg(const Framework::EventArgs* args, std::size_t index) {
    return args && args->size() > index ? (*args)[index].TryGet<T>() : nullptr;
}
} // namespace

GameMainUI::GameMainUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

// CloseBefore removes the listeners too; this covers a screen destroyed without having been
// closed, as the handlers are bound to this object.
GameMainUI::~GameMainUI() { listening.RemoveAll(this); }

void GameMainUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    txt_level = Get<Kelvo::Text>("txt_level");
    txt_star_num = Get<Kelvo::Text>("txt_star_num");
    txt_time_count = Get<Kelvo::Text>("txt_time_count");
    btn_setting = Get<Kelvo::Button>("btn_setting");
    btn_matchProp = Get<Kelvo::Button>("btn_matchProp");
    btn_resortProp = Get<Kelvo::Button>("btn_resortProp");
    txt_matchPropCount = Get<Kelvo::Text>("txt_matchPropCount");
    txt_rezePropCount = Get<Kelvo::Text>("txt_rezePropCount");
    img_combo_fill = Get<Kelvo::Image>("img_combo_fill");
    objAdMatchProp = Get("objAdMatchProp");
    btn_matchPropAD = Get("btn_matchPropAD");
    objAdResortProp = Get("objAdResortProp");
    btn_resortPropAd = Get("btn_resortPropAd");
    txt_combo = Get<Kelvo::Text>("txt_combo");
    finger = Get<Kelvo::RectTransform>("finger");
    GMButton = Get<Kelvo::Button>("GMButton");
}

void GameMainUI::SetUp() {
    RegistClickEvent();
    Listen(GlobalEventType::CleanMatchFood, &GameMainUI::OnCleanMatchFood);
    Listen(GlobalEventType::LevelStateChange, &GameMainUI::OnLevelStateChange);
    Listen(GlobalEventType::PropChanged, &GameMainUI::OnPropChanged);
    Listen(GlobalEventType::FirstOperate, &GameMainUI::OnFirstOperate);
    Listen(GlobalEventType::GamePause, &GameMainUI::OnGamePause);
}

void GameMainUI::OpenLater() {
    BaseUI::OpenLater();
    AudioCtrl::Instance().PlayMusic(AudioDefine::bgMusic);
    WriteLevel();
    RefreshUI();
}

void GameMainUI::CloseBefore() {
    BaseUI::CloseBefore();
    AdControl::Instance().HideBanner();
    // Clears the count alone, so the bar and caption keep their last look while the screen closes.
    // The tween is gone before StopTiming runs, which then has only the countdown to stop.
    if (comboTween) {
        KillComboTween();
        curCombo = 0;
    }
    if (timerId != -1) StopTiming();
    // Every listener goes, the pause one too: its handler must not outlive the screen.
    listening.RemoveAll(this);
}

// ---- listeners ------------------------------------------------------------------------------

void GameMainUI::OnCleanMatchFood(const Framework::EventArgs*) { ComboStep(); }

void GameMainUI::OnPropChanged(const Framework::EventArgs*) { RefreshPropCount(); }

void GameMainUI::OnGamePause(const Framework::EventArgs* args) {
    if (!gameObject) return;
    const bool* paused = Arg<bool>(args, 0);
    if (!paused) return;
    if (*paused) StopTiming();
    else StartTiming();
}

void GameMainUI::OnLevelStateChange(const Framework::EventArgs* args) {
    const int* state = Arg<int>(args, 0);
    if (!state) return;
    switch (static_cast<LevelState>(*state)) {
    case LevelState::LevelStart: RefreshUI(); break;
    case LevelState::LevelPause:
    case LevelState::LeveFail: StopTiming(); break;
    case LevelState::LevelContinue: StartTiming(); break;
    // A revive after a timeout adds seconds and starts the countdown outright. Any other revive,
    // or one sent without a fail type, goes on with the time that was left.
    case LevelState::LevelRevive: {
        const int* failType = Arg<int>(args, 1);
        if (failType && static_cast<LevelFailType>(*failType) == LevelFailType::Timeover) AddReviveTime();
        else StartTiming();
        break;
    }
    case LevelState::LevelEnd:
        // The tween goes before the reset, since a live one would write the fill amount again
        // after it is set to 0.
        KillComboTween();
        ResetCombo();
        StopTiming();
        break;
    }
}

// ---- buttons --------------------------------------------------------------------------------

void GameMainUI::RegistClickEvent() {
    using Framework::UIExtension;
    if (btn_setting)
        UIExtension::AddClick(btn_setting, [] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            UtilityHelper::UIModule().Open(screenNameSpace, "SettingUI");
        });
    if (btn_matchProp)
        UIExtension::AddClick(btn_matchProp, [this] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            UseProp(static_cast<int>(ItemType::MatchProp));
        });
    BindVideo(btn_matchPropAD, static_cast<int>(ItemType::MatchProp));
    if (btn_resortProp)
        UIExtension::AddClick(btn_resortProp, [this] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            UseProp(static_cast<int>(ItemType::ResortProp));
        });
    BindVideo(btn_resortPropAd, static_cast<int>(ItemType::ResortProp));
    if (GMButton)
        UIExtension::AddClick(GMButton, [] { UtilityHelper::UIModule().Open(screenNameSpace, "GMUI"); });
}

void GameMainUI::BindVideo(Kelvo::SceneObject* button, int prop) {
    // A missing button, or one without the video component, is left unbound.
    auto* video = button ? button->GetComponent<Framework::Tools::UIVideoBtn>() : nullptr;
    if (!video) return;
    video->AddVideoBtnEvent([this](bool ready) {
        if (!ready) return;
        AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
        // The clock stands still from here until the play callback below starts it again.
        StopTiming();
    });
    // A watched video gives one prop and spends it at once.
    video->AddVideoPlayCallBack([this, prop](bool watched) {
        if (watched) {
            PropControl::I().AddProp(static_cast<ItemType>(prop), 1);
            UseProp(prop);
        }
        // Runs for watched and abandoned videos alike, to undo the stop above. After a watched
        // one, UseProp has already added an operation, which StartTiming checks for.
        StartTiming();
    });
}

void GameMainUI::UseProp(int prop) {
    PropControl::I().UseProp(static_cast<ItemType>(prop));
    // Counted whatever the outcome of the call above. Operations are what allow StartTiming to run
    // the countdown, so using a prop can be the move that lets the clock start.
    OperationControl::I().AddOperateCount();
}

// ---- display --------------------------------------------------------------------------------

void GameMainUI::WriteLevel() {
    ScreenText::Set(txt_level, ScreenText::Format("NormalUI_Level", LevelControl::I().CurLevel()));
    if (txt_star_num) txt_star_num->text = std::to_string(LevelControl::I().curLevelGetStarNum);
}

void GameMainUI::RefreshUI() {
    // Runs on opening and again at LevelStart. It brings back the banner and clears the combo, but
    // leaves remainSeconds and a running countdown as they are.
    AdControl::Instance().ShowBanner();
    WriteLevel();
    RefreshPropCount();
    KillComboTween();
    ResetCombo();
}

void GameMainUI::RecycleUI() {
    // Clears only what is in progress: without a combo tween the count and caption are not
    // touched.
    if (comboTween) {
        KillComboTween();
        ResetCombo();
    }
    if (timerId != -1) StopTiming();
}

void GameMainUI::RefreshPropCount() {
    const int match = PropControl::I().MatchPropNum();
    const int resort = PropControl::I().ResortPropNum();
    if (txt_matchPropCount) txt_matchPropCount->text = std::to_string(match);
    if (txt_rezePropCount) txt_rezePropCount->text = std::to_string(resort);
    // Each pair swaps on the stock: at 0 the ad object shows and the prop button hides, from 1
    // upwards the reverse.
    Show(objAdMatchProp, match <= 0);
    Show(btn_matchProp, match > 0);
    Show(objAdResortProp, resort <= 0);
    Show(btn_resortProp, resort > 0);
}

void GameMainUI::WriteTime() {
    if (txt_time_count) txt_time_count->text = ExtesionMethod::GetMinSecStr(remainSeconds, false);
}

// ---- combo ----------------------------------------------------------------------------------

void GameMainUI::ComboStep() {
    if (txt_combo && !Framework::ExtensionMethods::IsVisible(*txt_combo->sceneObject())) Show(txt_combo, true);
    // One step of the chain: with curCombo at 2, this match makes it 3, pays the stars of row 3,
    // captions it X3 and refills the bar for that row's time. If the bar empties before the next
    // match, the count falls to 0 and that match starts again at X1.
    ++curCombo;
    const ComboConfig* row = ComboRow(curCombo);
    LevelControl::I().AddStar(row ? row->starNum : 0);
    if (txt_star_num) txt_star_num->text = std::to_string(LevelControl::I().curLevelGetStarNum);
    ScreenText::Set(txt_combo, ScreenText::Format("GameMainUI_Combo", Framework::EventArgs{"X" + std::to_string(curCombo)}));
    KillComboTween();
    // Without a bar no tween is made, so the combo does not lapse with time; it lasts until
    // RefreshUI or LevelEnd resets it.
    if (!img_combo_fill) return;
    img_combo_fill->fillAmount = 1;
    // The tween can outlive the screen, so its handler holds a weak pointer. A strong one would
    // also make a cycle, as the screen itself holds the tween.
    std::weak_ptr<BaseUI> self = weak_from_this();
    comboTween = Kelvo::UITweens::DOFillAmount(*img_combo_fill, 0, static_cast<float>(row ? row->time : 0));
    comboTween->SetAutoKill(true)->OnComplete([self] {
        if (auto screen = std::static_pointer_cast<GameMainUI>(self.lock())) {
            // Drops the finished tween, so HasComboTween turns false and later starts and stops
            // find no bar to act on.
            screen->comboTween.reset();
            screen->ResetCombo();
        }
    });
}

void GameMainUI::ResetCombo() {
    curCombo = 0;
    if (img_combo_fill) img_combo_fill->fillAmount = 0;
    Show(txt_combo, false);
    if (txt_combo) txt_combo->text.clear();
}

void GameMainUI::KillComboTween() {
    // The completion handler must not fire here: ComboStep calls this after raising the count, and
    // the handler would set it back to 0.
    if (comboTween && comboTween->IsActive()) comboTween->Kill(false);
    comboTween.reset();
}

// ---- countdown ------------------------------------------------------------------------------

void GameMainUI::RunCountdown() {
    // Counts from remainSeconds, and the second callback writes the remaining time back. A run
    // stopped at 42 therefore leaves 42 for the next one. Without a clock nothing starts and
    // isTiming stays false.
    Framework::TimeModule* clock = Clock();
    if (!clock) return;
    std::weak_ptr<BaseUI> self = weak_from_this();
    timerId = clock->SetCountDown(
        remainSeconds,
        [self](int) {
            if (auto screen = std::static_pointer_cast<GameMainUI>(self.lock())) screen->StopTiming();
        },
        [self](int, std::int64_t remaining) {
            auto screen = std::static_pointer_cast<GameMainUI>(self.lock());
            if (!screen) return;
            screen->remainSeconds = static_cast<int>(remaining);
            screen->WriteTime();
        });
    isTiming = true;
}

void GameMainUI::StartTiming() {
    // isTiming keeps a second timer from starting over a running one. The combo bar below is
    // resumed separately, even when the countdown is not started.
    if (!isTiming && OperationControl::I().CurOperateCount() > 0) RunCountdown();
    if (comboTween && !comboTween->IsPlaying() && !comboTween->IsComplete()) comboTween->Play();
}

void GameMainUI::StopTiming() {
    // A repeated stop ends here, so the combo bar is paused only together with a running
    // countdown.
    if (!isTiming) return;
    isTiming = false;
    if (timerId != -1) {
        if (Framework::TimeModule* clock = Clock()) clock->RemoveTime(timerId);
        // Back to idle, so a later stop or close does not remove the same timer twice.
        timerId = -1;
        WriteTime();
    }
    if (comboTween && comboTween->IsPlaying() && !comboTween->IsComplete()) comboTween->Pause();
}

void GameMainUI::AddReviveTime() {
    // RunCountdown overwrites timerId, so an old timer left running could no longer be removed.
    // With 0 seconds left and 30 to add, the new run starts from 30.
    if (timerId != -1) StopTiming();
    remainSeconds += ConfigMgr::Instance().settingConfig.ReviveAddTime;
    WriteTime();
    // Called directly, not through StartTiming, so the operation count is not asked for.
    RunCountdown();
    // The stop above may have paused the bar, so it is set going again here.
    if (comboTween && !comboTween->IsPlaying() && !comboTween->IsComplete()) comboTween->Play();
}

} // namespace Proj_vemt::UI::MainMenu
