/*
 * Runs the level HUD by turning game events into changes of its scene objects. SetUp wires the
 * buttons, draws the first state and attaches the listeners; from then on a level change clears
 * and rebuilds the target rows and markers, while a target event only refreshes them. Progress
 * comes from LevelControl's counts and passes through the milestones object, which decides which
 * reward popups open. Dispose has to undo the listeners, the endless sign-in pulse and the row
 * bindings. Widgets are looked up by name and may be null, so they are tested before use.
 */
#include "game/screens/MainUI.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/tween/UITweens.h"
#include "engine/ui/widgets/Button.h"
#include "game/boardview/PlaneControl.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConst.h"
#include "game/level/LevelControl.h"
#include "game/screens/HomeUI.h"
#include "game/screens/ProcessRewardUI.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/screens/TargetItem.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/utility/UtilityHelper.h"
#include "sdk/bridge/SDKToolManager.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;
using Framework::MsgDispatcher;
using Framework::UIModule;

namespace {
constexpr const char* screenNameSpace = "Proj_vemt.UI.MainMenu";

// A function-local static, so the source can be installed before a HUD exists and stays in place
// when one is disposed. It is empty until then, which RefreshSignIn treats as nothing waiting.
std::function<bool()>& SignInWaiting() {
    static std::function<bool()> source;
    return source;
}

// The screen name must match a registered name exactly, since the screen is opened by text and not
// by type.
void Press(const char* screen) {
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    UtilityHelper::UIModule().Open(screenNameSpace, screen);
}

void ScaleButton(Kelvo::Button* button, float scale) {
    if (button) button->transform()->setLocalScale({scale, scale, 1.0f});
}

// Looked up on each press and not cached, because the board may be absent; callers skip the prop
// when this returns null.
PlaneControl* Board() {
    PlaneControl* board = PlaneControl::Instance();
    if (!board) Framework::CLog::Error("MainUI: no board to use the prop on");
    return board;
}
// The home screen is open or on its way up (not closing, not gone).
bool HomeIsUp() {
    // The comparison leans on the order of the UIState values: each state declared before Closing
    // counts as up, so a state added to that enum must go on the correct side.
    const auto home = UtilityHelper::UIModule().GetUI<HomeUI>();
    return home && home->State() < Framework::UIState::Closing;
}
} // namespace

MainUI::MainUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

// Defined here and not in the header, where TargetItem is only forward-declared: destroying the
// unique_ptr rows needs the complete type.
MainUI::~MainUI() = default;

void MainUI::SetSignInWaiting(std::function<bool()> source) { SignInWaiting() = std::move(source); }

// Must run before SetUp, which reads these pointers. They are not owned: they point into the
// screen's own object tree. The strings are object names in the screen's layout, so renaming an
// object there leaves its pointer without a match.
void MainUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    btnSet = Get<Kelvo::Button>("btnSet");
    txtLevel = Get<Kelvo::Text>("txtLevel");
    txtGold = Get<Kelvo::Text>("txtGold");
    btnSign = Get<Kelvo::Button>("btnSign");
    btnChallenge = Get<Kelvo::Button>("btnChallenge");
    btnRestart = Get<Kelvo::Button>("btnRestart");
    imgProgress = Get<Kelvo::Image>("imgProgress");
    btnMove = Get<Kelvo::Button>("btnMove");
    btnHint = Get<Kelvo::Button>("btnHint");
    btnRefresh = Get<Kelvo::Button>("btnRefresh");
    objContent = Get<Kelvo::RectTransform>("objContent");
    targetTemplate = Get("TargetItem");
    point = Get("Point");
    progressDi = Get<Kelvo::RectTransform>("progressDi");
    objGame = Get("objGame");
    btnGM = Get<Kelvo::Button>("btnGM");
    signeffect = Get("signeffect");
    imgTarget = Get("imgTarget");
    objProgress = Get("objProgress");
    imgLight = Get<Kelvo::Image>("imgLight");
}

// Draws each part once directly as well as listening for its event, because events sent before
// this point were not heard. The lambdas that capture this belong to buttons of this screen.
void MainUI::SetUp() {
    using Framework::UIExtension;
    if (btnSign) UIExtension::AddClick(btnSign, [] { Press("SignInActUI"); });
    if (btnChallenge) UIExtension::AddClick(btnChallenge, [] { Press("ChallengeBeginUI"); });
    if (btnRestart)
        UIExtension::AddClick(btnRestart, [] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            LevelControl::I().Level_ReStart();
        });
    WriteLevel();
    ShowTargets();
    Listen(GlobalEventType::EndGuide, &MainUI::OnEndGuide);
    if (btnSet) UIExtension::AddClick(btnSet, [] { Press("SettingUI"); });
    // The first build is called by hand, as the LevelChange listener is attached only further
    // down.
    Build();
    RefreshSignIn();
    if (btnHint)
        UIExtension::AddClick(btnHint, [this] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            // The button stays enlarged while the hint is in use; the EndHint event brings it back
            // to scale 1. The move button works the same way with EndMove.
            ScaleButton(btnHint, propPressedScale);
            if (PlaneControl* board = Board()) board->UseHint();
        });
    if (btnMove)
        UIExtension::AddClick(btnMove, [this] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            ScaleButton(btnMove, propPressedScale);
            if (PlaneControl* board = Board()) board->UseMove();
        });
    // Refresh has no matching end event here, so its button is not enlarged and the lambda needs
    // no this.
    if (btnRefresh)
        UIExtension::AddClick(btnRefresh, [] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            if (PlaneControl* board = Board()) board->UseRefresh();
        });
    Listen(GlobalEventType::RefreshTarget, &MainUI::OnRefreshTarget);
    Listen(GlobalEventType::LevelChange, &MainUI::OnLevelChange);
    Listen(GlobalEventType::EndHint, &MainUI::OnEndHint);
    Listen(GlobalEventType::EndMove, &MainUI::OnEndMove);
    WriteGold();
    Listen(ItemModule::ItemConst::ItemUI_RefreshUserItem, &MainUI::OnRefreshUserItem);
    Listen(GlobalEventType::CloseHomeUI, &MainUI::OnCloseHomeUI);
    // Start may be pressed while this screen still loads: the home screen's
    // close then came before anyone listened, and the play group would stay
    // hidden for the whole level.
    if (!HomeIsUp()) Show(objGame, true);
    // The GM panel is a tool: no click sound. Its button shows only where the
    // SDK allows the GM tools (a test build, or the test mode turned on).
    if (btnGM) {
        UIExtension::AddClick(btnGM, [] { UtilityHelper::UIModule().Open(screenNameSpace, "GMUI"); });
        // Hidden first, because the SDK's answer comes through a callback. That callback holds an
        // ObjectRef and tests it, so an answer that arrives after the button is gone does nothing.
        btnGM->sceneObject()->SetActive(false);
        if (auto* tools = ZelSDK::SDKToolManager::Instance())
            tools->IsCanShowGM([button = Kelvo::ObjectRef<Kelvo::Button>(btnGM)](bool show) {
                if (Kelvo::Button* gm = button.get()) gm->sceneObject()->SetActive(show);
            });
    }
    Listen(GlobalEventType::RefreshSignInUI, &MainUI::OnRefreshSignIn);
    Listen(Framework::GlobalEventType::GMWindowShow, &MainUI::OnGMWindowShow);
}

void MainUI::OnGMWindowShow(const Framework::EventArgs*) {
    if (btnGM) btnGM->sceneObject()->SetActive(true);
}

// The one route for subscribing, so that RemoveAll in Dispose finds every listener this screen
// added.
void MainUI::Listen(const char* name, Handler handler) { listening.Listen(this, name, handler); }

void MainUI::Dispose() {
    BaseUI::Dispose();
    listening.RemoveAll(this);
    // The pulse loops without end and would otherwise go on writing the scale of a button that is
    // going away.
    if (signPulse && signPulse->IsActive()) signPulse->Kill(false);
    signPulse.reset();
    // The rows' objects went with the screen's: unbind them only.
    for (auto& item : targetItems) item->UIObject::Dispose();
    // Destroys the TargetItem wrappers; the pointers in the loop above are valid only up to here.
    targetItems.clear();
}

// ---- building ---------------------------------------------------------------------------

void MainUI::WriteLevel() {
    if (txtLevel) txtLevel->text = ScreenText::Format("NormalUI_Level", LevelControl::I().CurLevel());
}

// The panel is hidden while the tutorial runs; OnEndGuide later shows it without asking again.
void MainUI::ShowTargets() { Show(imgTarget, !LevelControl::I().IsGuideRunning()); }

void MainUI::WriteGold() {
    if (txtGold)
        txtGold->text = std::to_string(ItemModule::GlobalItemManager::Instance().GetItemCount(ItemModule::ItemConst::ItemId_Gold));
}

const LevelConfig* MainUI::ProgressRow() {
    const LevelControl& level = LevelControl::I();
    // The row the running level plays; before any level, the current one.
    if (const LevelConfig* played = level.GetPlayedLevelConfig()) return played;
    // May still be null when no row matches, which ShowProgressBar turns into a count of zero.
    return level.GetLevelConfigById(level.configLevel());
}

// Appends rows without removing earlier ones, so a rebuild must call ClearTargets first. Markers
// are different: BuildMarkers removes its own old ones.
void MainUI::Build() {
    if (objContent && targetTemplate) {
        const auto& targets = LevelControl::I().targets;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            auto item = std::make_unique<TargetItem>();
            item->Instantiate(*targetTemplate, objContent->transform());
            // One centred row, whatever the number of targets.
            const float offset = static_cast<float>(i) - static_cast<float>(targets.size() - 1) * 0.5f;
            // Offsets are centred on zero: three targets stand at -122, 0 and 122, two at -61 and
            // 61. The size() - 1 in the offset cannot wrap, since the loop body runs only with at
            // least one target.
            if (item->rectTransform) item->rectTransform->setAnchoredPosition({offset * targetSpacing, 0.0f});
            item->SetData(targets[i].first);
            targetItems.push_back(std::move(item));
        }
    }
    BuildMarkers();
    RefreshProgress();
}

void MainUI::ClearTargets() {
    for (auto& item : targetItems) {
        // The row is fetched before Dispose, so destroying it does not depend on what the item
        // still holds afterwards.
        Kelvo::SceneObject* row = item->gameObject.get();
        item->Dispose();
        // At once, so the layout of the new rows does not count the old ones.
        if (row) Kelvo::Object::DestroyImmediate(row);
    }
    targetItems.clear();
}

// A missing level row and a row without rewards both give 0 and hide the bar, so a caller that
// gets more than 0 knows the row exists.
int MainUI::ShowProgressBar() {
    const LevelConfig* row = ProgressRow();
    const int n = row ? static_cast<int>(row->ProgressRewardId.size()) : 0;
    Show(objProgress, n > 0);
    return n;
}

void MainUI::BuildMarkers() {
    const int n = ShowProgressBar();
    if (n == 0) return;
    if (!progressDi || !point) return;
    Kelvo::SceneObject* bar = progressDi->sceneObject();
    // Walks backwards because destroying a child at once moves the later ones down an index. The
    // match is on lower-case "point", the name given to the copies below; the template was fetched
    // as "Point" and is left alone.
    for (int i = bar->childCount() - 1; i >= 0; --i)
        if (Kelvo::SceneObject* child = bar->GetChild(i); child && child->name() == "point") Kelvo::Object::DestroyImmediate(child);
    for (const float y : ProgressMilestones::MarkerPositions(n, progressLength)) {
        Kelvo::SceneObject* marker = Kelvo::Object::Instantiate(*point, progressDi->transform());
        marker->setName("point");
        ScreenArt::Apply(marker);
        // A UI object's place is its rectangle's: the bar's centre line, y up.
        if (auto* rect = marker->GetComponent<Kelvo::RectTransform>()) rect->setAnchoredPosition({0.0f, y});
        else marker->transform()->setLocalPosition({0.0f, y, 0.0f});
        Show(marker, true);
    }
}

// Runs after every target change and at the end of Build, so a milestone can be paid from either
// path.
void MainUI::RefreshProgress() {
    const int n = ShowProgressBar();
    if (n == 0) return;
    // Not null here: a null row would have given n == 0 above.
    const LevelConfig* row = ProgressRow();
    const LevelControl& level = LevelControl::I();
    const float fill = ProgressMilestones::Fill(level.TargetCount, level.TargetSum);
    if (imgProgress) imgProgress->fillAmount = fill;
    Show(imgLight, fill >= 1.0f);
    // k is a zero-based index into ProgressRewardId. The milestones object remembers what it
    // handed out, so repeated refreshes at the same fill do not open the same popup again.
    for (const int k : milestones.TakeNewlyPassed(fill, n))
        ProcessRewardUI::ShowMilestone(ProgressMilestones::Percent(k, n), row->ProgressRewardId[static_cast<std::size_t>(k)]);
}

void MainUI::RefreshSignIn() {
    // The first test guards the call, as calling an empty std::function throws.
    const bool waiting = SignInWaiting() && SignInWaiting()();
    Show(signeffect, waiting);
    if (!btnSign) return;
    // The old pulse ends before a new one starts, or two endless tweens would write the same
    // scale.
    if (signPulse && signPulse->IsActive()) signPulse->Kill(false);
    signPulse.reset();
    Kelvo::Transform* sign = btnSign->transform();
    // A killed pulse leaves the button anywhere between 1 and 1.12, so the scale is set back
    // before the next one. With 0.6 seconds each way, a full pulse takes 1.2 seconds.
    sign->setLocalScale({1.0f, 1.0f, 1.0f});
    // A gentle pulse draws the eye while a reward waits.
    if (waiting) signPulse = Kelvo::UITweens::DOScale(*sign, 1.12f, 0.6f)->SetLoops(-1, Kelvo::LoopType::Yoyo);
}

// ---- events -----------------------------------------------------------------------------

void MainUI::OnRefreshTarget(const Framework::EventArgs*) {
    // Updates the existing rows only; a change in the number of targets needs the rebuild in
    // OnLevelChange.
    for (auto& item : targetItems) item->RefreshData();
    RefreshProgress();
}

void MainUI::OnLevelChange(const Framework::EventArgs*) {
    WriteLevel();
    // A level reached from level 1 before its tutorial ended shows its targets.
    ShowTargets();
    // Has to come before Build, which would otherwise add the new rows behind the old level's.
    ClearTargets();
    AdControl::Instance().ShowBanner();
    // A new level pays its milestones from the first again.
    milestones.Reset();
    // Stays after the milestone reset, because Build ends in RefreshProgress, which already asks
    // for newly passed milestones and would compare them with the previous level's record.
    Build();
}

void MainUI::OnEndHint(const Framework::EventArgs*) { ScaleButton(btnHint, 1.0f); }
void MainUI::OnEndMove(const Framework::EventArgs*) { ScaleButton(btnMove, 1.0f); }
void MainUI::OnRefreshUserItem(const Framework::EventArgs*) { WriteGold(); }
// Covers the usual case, where the home screen closes after this screen has loaded; SetUp handles
// the earlier close.
void MainUI::OnCloseHomeUI(const Framework::EventArgs*) { Show(objGame, true); }
void MainUI::OnRefreshSignIn(const Framework::EventArgs*) { RefreshSignIn(); }
void MainUI::OnEndGuide(const Framework::EventArgs*) { Show(imgTarget, true); }

} // namespace Proj_vemt::UI::MainMenu
