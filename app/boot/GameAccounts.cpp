#include "app/boot/GameAccounts.h"

#include "game/screens/EvaluateUI.h"
#include "game/services/AdControl.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/permission/PermissionMgr.h"

namespace Framework {

void GameAccounts::Install() {
    ZelSDK::AppUserManager::RegisterWithSdk();
    ZelSDK::AppUserManager::SetEvaluateWindow(ZelSDK::Evaluate::EvaluateUI::Open);
    Proj_vemt::AdControl::Instance().SetEvaluatePrompt([] {
        ZelSDK::AppUserManager* users = ZelSDK::AppUserManager::Instance();
        return users && users->ShowEvaluate_M();
    });
}

void GameAccounts::Start() {
    using ZelSDK::Permission::PermissionMgr;
    using ZelSDK::Permission::PermissionType;
    if (PermissionMgr::hasDefinedPermission()) return;
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
}

} // namespace Framework
