/*
 * Binds the template's level buttons to a window of level numbers around the current level, and
 * starts that level from the begin button. Set-up wires the clicks and the close listener and
 * empties the path; OpenLater then fills it from LevelControl. Dispose undoes the bindings, then
 * announces the close and brings back the board that LoadUI::StartEntry hid.
 */
#include "game/screens/HomeUI.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/boardview/ParInistance.h"
#include "game/config/GameEventType.h"
#include "game/level/LevelControl.h"
#include "game/screens/LevelItem.h"
#include "game/screens/ScreenArt.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/utility/UtilityHelper.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/idfa/IDFAHelper.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Proj_vemt::UI::MainMenu {

HomeUI::HomeUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

// Defined here, where LevelItem is a complete type, because destroying the unique_ptr array needs
// its destructor.
HomeUI::~HomeUI() = default;

// At level 10 the path starts at 10 - 6 = 4, so the current level sits at index 6. At level 3 the
// result -3 is clamped to 1 and the current level sits at index 2. Subtracting in 64 bits keeps a
// very low curLevel from overflowing before the clamp.
int HomeUI::FirstPathLevel(int curLevel) {
    // The path's last button, first + maxLevelItems - 1, must still be an int.
    constexpr int highest = std::numeric_limits<int>::max() - (maxLevelItems - 1);
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{curLevel} - levelsBeforeCurrent, 1, highest));
}

void HomeUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    btn_begin = Get<Kelvo::Button>("btn_begin");
    btn_idfa = Get<Kelvo::Button>("btn_idfa");
    levels = Get<Kelvo::RectTransform>("levels");
}

void HomeUI::SetUp() {
    if (btn_begin) Framework::UIExtension::AddClick(btn_begin, [this] { OnBegin(); });
    if (btn_idfa)
        Framework::UIExtension::AddClick(btn_idfa, [] {
            AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
            ZelSDK::IDFA::IDFAHelper::ClickIDFAEnterBtn();
            UtilityHelper::UIModule().Open("Proj_vemt.UI.MainMenu", "IDFAUI");
        });
    // Closing any screen raises this event, so the handler picks out the offer by its class name.
    listening.Listen(this, Framework::GlobalEventType::CloseUI, &HomeUI::OnScreenClosed);
    RefreshIDFAEntry();
    ClearLevelPath();
}

void HomeUI::RefreshIDFAEntry() {
    if (btn_idfa) btn_idfa->sceneObject()->SetActive(ZelSDK::IDFA::IDFAHelper::RefreshIDFAEnterState());
}

// The offer closed: its entry goes once the reward is taken.
void HomeUI::OnScreenClosed(const Framework::EventArgs* args) {
    if (!args || args->empty()) return;
    Framework::BaseUI* const* screen = (*args)[0].TryGet<Framework::BaseUI*>();
    if (screen && *screen && std::string((*screen)->ClassName()) == "IDFAUI") RefreshIDFAEntry();
}

void HomeUI::OpenLater() {
    BaseUI::OpenLater();
    BuildLevelPath();
}

// Clearing first drops the bindings of an earlier open. With fewer than maxLevelItems children the
// remaining slots stay null; children beyond the limit get no item, which keeps the index inside
// levelItems.
void HomeUI::BuildLevelPath() {
    ClearLevelPath();
    if (!levels) return;
    Kelvo::SceneObject* path = levels->sceneObject();
    const int children = path->childCount();
    if (children > maxLevelItems)
        Framework::CLog::Error("HomeUI: \"levels\" has " + std::to_string(children) + " buttons, only the first " +
                               std::to_string(maxLevelItems) + " are used");
    const int first = FirstPathLevel(LevelControl::I().CurLevel());
    for (int i = 0; i < std::min(children, maxLevelItems); ++i) {
        auto item = std::make_unique<LevelItem>();
        item->InstantiateNoNewItem(path->GetChild(i));
        item->SetData(first + i);
        levelItems[static_cast<std::size_t>(i)] = std::move(item);
    }
}

// The qualified call runs UIObject's own Dispose without virtual dispatch, so LevelItem::Dispose
// is bypassed here; the reset then destroys the item and its pointers with it.
void HomeUI::ClearLevelPath() {
    for (auto& item : levelItems) {
        // The buttons belong to the template: unbind them, never destroy them.
        if (item) item->UIObject::Dispose();
        item.reset();
    }
}

// The level is started before the screen closes. What follows CloseSelf uses only locals and
// shared services, not this screen's members.
void HomeUI::OnBegin() {
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    LevelControl::I().Level_Start();
    CloseSelf();
    AdControl::Instance().ShowBanner();
    // The anti-addiction notice belongs to the home screen.
    if (auto* users = ZelSDK::AppUserManager::Instance()) users->CloseAntiAddiction();
}

// Items and listeners are released while the screen's objects are still bound, before
// BaseUI::Dispose.
void HomeUI::Dispose() {
    ClearLevelPath();
    listening.RemoveAll(this);
    BaseUI::Dispose();
    btn_begin = nullptr;
    btn_idfa = nullptr;
    levels = nullptr;
    Framework::MsgDispatcher::SendMessage(GlobalEventType::CloseHomeUI, {});
    if (ParInistance* scene = ParInistance::Instance()) scene->SetActive(true);
}

} // namespace Proj_vemt::UI::MainMenu
