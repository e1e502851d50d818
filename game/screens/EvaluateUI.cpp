/*
 * Runs the rating prompt from opening to answer. Open fixes the style on first use, shows the
 * window, stores the callback, and counts, reports and saves the open. SetUp then decides from the
 * style which of three groups is visible and wired. The handlers report, call AppUserManager for
 * the store page or feedback, and finish in CloseWindow, which runs the callback. Done stores the
 * flag that marks the prompt as answered; Open sets the same flag once the count reaches its
 * maximum.
 */
#include "game/screens/EvaluateUI.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/screens/ScreenArt.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/report/ReportManager.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/UIUtils.h"
#include "ui/lang/FrameWorkLang.h"
#include "ui/widgets/UIExtension.h"

#include <charconv>
#include <optional>

namespace ZelSDK::Evaluate {
namespace {

using Framework::GlobalData;

// One value shared by all prompts for as long as the process runs. It is empty until the first
// successful pass through Open's UI check.
std::optional<EvaluateStyle>& currentStyle() {
    static std::optional<EvaluateStyle> style;
    return style;
}

// Each style reports its opens under at most one key: old under "pingjia", three star styles under
// "xingpinjia", and new2Point51 under neither.
bool ReportsOpenUnder(const char* key, EvaluateStyle style) {
    if (std::string(key) == "pingjia") return style == EvaluateStyle::old;
    return style == EvaluateStyle::new2Point4 || style == EvaluateStyle::new2Point5 || style == EvaluateStyle::new2Point1;
}

// Stars that open the store page at once.
int StoreThreshold(EvaluateStyle style) {
    if (style == EvaluateStyle::new2Point5) return 5;
    if (style == EvaluateStyle::new2Point1) return 1;
    return 4;
}

void Show(Kelvo::SceneObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

} // namespace

EvaluateUI::EvaluateUI() {
    // On the message layer above the game's windows (the settle screen opens
    // after it), below the phone's own screens.
    UINode = Framework::EUINode::UIMessage;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
    EnableLoading = false;
}

EvaluateStyle EvaluateUI::style() { return currentStyle().value_or(EvaluateStyle::new2Point5); }

bool EvaluateUI::Open(const std::string& value, std::shared_ptr<const Kelvo::Template> window, std::function<void()> onClosed) {
    auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>();
    if (!ui || !ui->UIRoot()) return false;
    // Only the first value counts; a different one passed later in the same run is ignored.
    if (!currentStyle()) currentStyle() = EvaluateStyleOf(value);
    Kelvo::SceneObject* instance = nullptr;
    // A copy is made only when no prompt is open, because an open one is shown as it is and would
    // leave the copy unused.
    if (window && !ui->GetUI<EvaluateUI>()) {
        instance = Kelvo::Object::Instantiate(*window);
        instance->SetActive(false);
    }
    auto prompt = ui->ShowOn<EvaluateUI>(instance);
    if (!prompt) return false;
    // Set after ShowOn, as the prompt must exist first. For a prompt that was already open this
    // replaces the earlier callback.
    prompt->onClosed = std::move(onClosed);
    GlobalData::CheckNewDay();
    GlobalData::SetLastShowEvaluateUIDay(GlobalData::Day());
    const int count = GlobalData::ShowEvaluateUICount() + 1;
    GlobalData::SetShowEvaluateUICount(count);
    // The count is part of the label: the second open in the old style reports "open2" under
    // "pingjia".
    for (const char* key : {"pingjia", "xingpinjia"})
        if (ReportsOpenUnder(key, style())) Report(key, "open" + std::to_string(count));
    // Reaching the limit sets the flag even though the player has answered nothing.
    if (count >= AppUserManager::MaxShowEvaluateCount) GlobalData::SetIsShowEvaluate(1);
    // Saving last writes the day, the count and the flag together.
    Framework::UserDataPrefs::OnSave();
    return true;
}

// ---- building the window -------------------------------------------------------------------

void EvaluateUI::InitializeComponent() {
    Proj_vemt::UI::MainMenu::ScreenArt::Apply(gameObject.get());
    Framework::UIUtils::SortAboveWindows(*gameObject, 10);
}

void EvaluateUI::SetUp() {
    // All groups are hidden first, so only the chosen style's group shows, whatever the template
    // had active.
    for (const char* group : {"Old", "New", "XunWenpingjia"}) Show(Get(group), false);
    const EvaluateStyle current = style();
    if (current == EvaluateStyle::new2Point51) {
        Show(Get("XunWenpingjia"), true);
        if (auto* title = Get<Kelvo::Text>("XwTitle")) title->text = Framework::FrameWorkLang::Get("EvaluateUI.xunwenTitle");
        Label("btnXwNo", "EvaluateUI.xunwenNo");
        Label("btnXwGoEvaluate", "EvaluateUI.xunwenYes");
        Framework::UIExtension::AddClick(Get<Kelvo::Button>("btnXwNo"), [this] { OnNoClick(); });
        Framework::UIExtension::AddClick(Get<Kelvo::Button>("btnXwGoEvaluate"), [this] { OnAskGoEvaluateClick(); });
    } else if (current == EvaluateStyle::old) {
        Show(Get("Old"), true);
        using Framework::FrameWorkLang;
        if (auto* title = Get<Kelvo::Text>("txtOldTitle")) title->text = FrameWorkLang::Get(FrameWorkLang::Evaluate_Title);
        for (auto [button, key] : {std::pair{"btnGoEvaluate", FrameWorkLang::Evaluate_GoEvaluate},
                                   std::pair{"btnUnLike", FrameWorkLang::Evaluate_unLike}, std::pair{"btnWait", FrameWorkLang::Evaluate_wait}})
            if (Kelvo::SceneObject* object = Get(button))
                if (auto* caption = object->GetComponentInChildren<Kelvo::Text>()) caption->text = FrameWorkLang::Get(key);
        Framework::UIExtension::AddClick(Get<Kelvo::Button>("btnUnLike"), [this] { OnUnlikeClick(); });
        Framework::UIExtension::AddClick(Get<Kelvo::Button>("btnWait"), [this] { OnWaitClick(); });
        Framework::UIExtension::AddClick(Get<Kelvo::Button>("btnGoEvaluate"), [this] { OnGoEvaluateClick(); });
    } else {
        BuildStars();
    }
}

// Prepares the state before a star is tapped: "NoChoise" holds the pressable stars, "Choise" the
// result images, and the two feedback buttons stay hidden until OnStarClick shows them.
void EvaluateUI::BuildStars() {
    Show(Get("New"), true);
    if (auto* title = Get<Kelvo::Text>("New_title")) title->text = Framework::FrameWorkLang::Get("EvaluateUI.Title");
    if (auto* des = Get<Kelvo::Text>("New_Des")) des->text = Framework::FrameWorkLang::Get("EvaluateUI.Des");
    Label("NewBtnFasle", "EvaluateUI.False");
    Label("NewBtnTrue", "EvaluateUI.True");
    Label("NewBtnNext", "EvaluateUI.Ignore");
    Framework::UIExtension::AddClick(Get<Kelvo::Button>("NewBtnFasle"), [this] { OnNoClick(); });
    Framework::UIExtension::AddClick(Get<Kelvo::Button>("NewBtnTrue"), [this] { OnFeedbackYesClick(); });
    Framework::UIExtension::AddClick(Get<Kelvo::Button>("NewBtnNext"), [this] { OnIgnoreClick(); });
    Show(Get("NewBtnTrue"), false);
    Show(Get("NewBtnFasle"), false);
    if (Kelvo::SceneObject* stars = Get("NoChoise")) {
        for (int i = 0; i < stars->childCount(); ++i) {
            Kelvo::SceneObject* star = stars->GetChild(i);
            // The star's object name is copied into the listener, and OnStarClick reads the number
            // of stars from it. Renaming these objects therefore changes the rating.
            if (auto* button = star->GetComponent<Kelvo::Button>())
                button->onClick.AddListener([this, name = star->name()] { OnStarClick(name); });
        }
    }
    if (Kelvo::SceneObject* chosen = Get("Choise")) {
        // Images are kept in child order, so index 0 belongs to the first star.
        for (int i = 0; i < chosen->childCount(); ++i) starImages.push_back(chosen->GetChild(i));
        chosen->SetActive(false);
    }
}

// A button's caption is the first text among its children.
void EvaluateUI::Label(const char* button, const char* key) {
    Kelvo::SceneObject* object = Get(button);
    if (!object) return;
    if (auto* text = object->GetComponentInChildren<Kelvo::Text>()) text->text = Framework::FrameWorkLang::Get(key);
}

// ---- handlers ---------------------------------------------------------------------------------

void EvaluateUI::Report(const char* key, const std::string& label) {
    if (ReportManager* reports = ReportManager::Instance()) reports->ReportEvent(key, label, 0);
}

void EvaluateUI::Done() {
    GlobalData::SetIsShowEvaluate(1);
    Framework::UserDataPrefs::OnSave();
}

void EvaluateUI::CloseWindow() {
    // The callback is moved to a local so that it can run after CloseSelf without touching the
    // member. A second call finds onClosed empty and does not run it again.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    CloseSelf();
    if (closed) closed();
}

void EvaluateUI::OnGoEvaluateClick() {
    Report("pingjia", "like");
    if (AppUserManager* users = AppUserManager::Instance()) users->ShowEvaluate();
    Done();
    CloseWindow();
}

void EvaluateUI::OnUnlikeClick() {
    Report("pingjia", "feedback");
    if (AppUserManager* users = AppUserManager::Instance()) users->ShowFeedback();
    Done();
    CloseWindow();
}

// Later does not call Done, so the prompt is not marked as answered.
void EvaluateUI::OnWaitClick() {
    Report("pingjia", "close");
    CloseWindow();
}

void EvaluateUI::OnAskGoEvaluateClick() {
    Done();
    if (AppUserManager* users = AppUserManager::Instance()) users->ShowEvaluate();
    CloseWindow();
}

// The button appears only after a star was tapped, and OnStarClick has already called Done by
// then.
void EvaluateUI::OnFeedbackYesClick() {
    if (AppUserManager* users = AppUserManager::Instance()) users->ShowFeedback();
    CloseWindow();
}

void EvaluateUI::OnIgnoreClick() {
    Report("xingpinjia", "close");
    CloseWindow();
}

// Shared by the ask style and the star styles' feedback question. It stores and reports nothing
// itself.
void EvaluateUI::OnNoClick() { CloseWindow(); }

void EvaluateUI::OnStarClick(const std::string& name) {
    // Once per prompt: the stored flag cannot tell, the third open sets it already.
    if (answered_) return;
    int stars = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), stars);
    // The whole name must be a number: "3" gives 3, while "3a" or an empty name gives 0. As the
    // lowest threshold is 1, 0 leads to the feedback question.
    if (error != std::errc() || end != name.data() + name.size()) stars = 0;
    answered_ = true;
    Done();
    Report("xingpinjia", "click" + std::to_string(stars));
    // With 4 stars, new2Point4 opens the store page, while new2Point5 needs 5 and goes on to
    // feedback.
    if (stars >= StoreThreshold(style())) {
        if (AppUserManager* users = AppUserManager::Instance()) users->ShowEvaluate();
        CloseWindow();
        return;
    }
    // Hides the images beyond the rating: with five images and 3 stars, indices 4 and 3 go and 0
    // to 2 stay. The i >= 0 test stops the loop if the name held a negative number.
    for (int i = static_cast<int>(starImages.size()) - 1; i >= stars && i >= 0; --i) Show(starImages[static_cast<size_t>(i)], false);
    Show(Get("Choise"), true);
    // Hiding the pressable stars leaves only the images of the rating given, next to the yes and
    // no buttons.
    Show(Get("NoChoise"), false);
    Show(Get("NewBtnTrue"), true);
    Show(Get("NewBtnFasle"), true);
    Show(Get("NewBtnNext"), false);
}

} // namespace ZelSDK::Evaluate
