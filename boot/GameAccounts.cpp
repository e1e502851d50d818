/*
 * Connects the account, advert and permission services to the game's windows and UI. Install()
 * hands over callbacks that look up the UI module or account manager each time they run, so they
 * cope with either being absent. EnterGame() listens for opened screens, to count home visits, and
 * defines the permissions that may be asked for.
 */
#include "boot/GameAccounts.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/ui/core/RectTransform.h"
#include "game/screens/EvaluateUI.h"
#include "game/services/AdControl.h"
#include "game/widgets/AntiAddiction.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/ads/InformationFlow.h"
#include "sdk/bridge/permission/PermissionMgr.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

namespace Framework {
namespace {

// Each opening of the home screen is a visit: a due permission prompt may follow.
void OnScreenOpened(const EventArgs* args) {
    // The event's first argument must be a BaseUI pointer; missing arguments, another type or a
    // null screen are ignored.
    if (!args || args->empty()) return;
    BaseUI* const* screen = (*args)[0].TryGet<BaseUI*>();
    if (screen && *screen && std::string((*screen)->ClassName()) == "HomeUI") GameFrameEntry::EnterHomeUI();
}

} // namespace

void GameAccounts::Install() {
    ZelSDK::AppUserManager::SetAntiAddictionFactory(
        [](Kelvo::SceneObject& host) -> ZelSDK::IAntiAddiction* { return Proj_vemt::AntiAddiction::Create(host); });
    ZelSDK::AppUserManager::SetAntiAddictionPlace([] {
        auto* ui = GameFrameEntry::HaveModule<UIModule>();
        Kelvo::RectTransform* root = ui ? ui->UIRoot() : nullptr;
        // Without a UI root the answer is a null parent and an empty rectangle, so the receiver
        // has to handle null.
        if (!root) return std::pair<Kelvo::Transform*, ZelSDK::UIRectangle>{};
        const auto rect = root->rect();
        return std::pair<Kelvo::Transform*, ZelSDK::UIRectangle>{ui->_GetUINode("UIMessage"),
                                                                 {rect.x, rect.y, rect.width, rect.height}};
    });
    ZelSDK::InformationFlow::SetCornersSource([](Kelvo::RectTransform& rect) {
        auto* ui = GameFrameEntry::HaveModule<UIModule>();
        return UIExtension::GetRect4ScreenPointPoint(&rect, ui ? ui->UICamera() : nullptr);
    });
    ZelSDK::AppUserManager::RegisterWithSdk();
    ZelSDK::AppUserManager::SetEvaluateWindow(ZelSDK::Evaluate::EvaluateUI::Open);
    Proj_vemt::AdControl::Instance().SetEvaluatePrompt([] {
        ZelSDK::AppUserManager* users = ZelSDK::AppUserManager::Instance();
        // Answers false when there is no account manager, so the caller learns that no prompt was
        // shown.
        return users && users->ShowEvaluate_M();
    });
}

void GameAccounts::EnterGame() {
    // Removing first keeps a single registration when EnterGame() runs again; otherwise one
    // opening of the home screen would count as several visits.
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::OpenUI, OnScreenOpened);
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::OpenUI, OnScreenOpened);
    using ZelSDK::Permission::PermissionMgr;
    using ZelSDK::Permission::PermissionType;
    // Keeps the two permissions from being defined twice. It must stay below the listener
    // registration, which is renewed on every entry.
    if (PermissionMgr::hasDefinedPermission()) return;
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
}

} // namespace Framework
