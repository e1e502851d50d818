/*
 * Joins the SDK's account, ad and permission parts to the game's screens by callbacks. APPInfo
 * runs Install before the SDK is initialised and Start after it.
 */
#include "app/boot/GameAccounts.h"

#include "app/framework/module/GameFrameEntry.h"
#include "game/screens/EvaluateUI.h"
#include "game/services/AdControl.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/ads/InformationFlow.h"
#include "sdk/bridge/permission/PermissionMgr.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

namespace Framework {

void GameAccounts::Install() {
    ZelSDK::InformationFlow::SetCornersSource([](Kelvo::RectTransform& rect) {
        // Looked up at each call, so the hook can be set before the UI module exists; until then
        // the corners are worked out without a camera.
        auto* ui = GameFrameEntry::HaveModule<UIModule>();
        return UIExtension::GetRect4ScreenPointPoint(&rect, ui ? ui->UICamera() : nullptr);
    });
    ZelSDK::AppUserManager::RegisterWithSdk();
    ZelSDK::AppUserManager::SetEvaluateWindow(ZelSDK::Evaluate::EvaluateUI::Open);
    Proj_vemt::AdControl::Instance().SetEvaluatePrompt([] {
        // Without a user manager the prompt answers false.
        ZelSDK::AppUserManager* users = ZelSDK::AppUserManager::Instance();
        return users && users->ShowEvaluate_M();
    });
}

void GameAccounts::Start() {
    using ZelSDK::Permission::PermissionMgr;
    using ZelSDK::Permission::PermissionType;
    // If permissions are already defined, neither request is added to them.
    if (PermissionMgr::hasDefinedPermission()) return;
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
}

} // namespace Framework
