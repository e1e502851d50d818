/*
 * Prepares the button once at start: checks its parts, asks the SDK for the level, then either
 * hides the button or gives it a picture and a click handler that opens the age alert.
 */
#include "game/widgets/UnderAgeLimitLevel.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_vemt {

void UnderAgeLimitLevel::ShowAgeAlert() {
    if (auto* users = ZelSDK::AppUserManager::Instance()) users->ShowEligibleAgeAlertStatic();
}

void UnderAgeLimitLevel::Start() {
    Kelvo::Button* button = m_button.get();
    if (!button) {
        Framework::CLog::Warning("SDK:适龄提醒按钮未找到");
        return;
    }
    if (imgs.size() < 3) {
        Framework::CLog::Warning("SDK:适龄提醒所需的按钮图不全");
        return;
    }
    auto* users = ZelSDK::AppUserManager::Instance();
    // Without a user manager the level is 0, which hides the button below.
    int level = users ? users->GetUnderAgeLimitLevelStatic() : 0;
    if (auto* tools = ZelSDK::SDKToolManager::Instance(); tools && tools->GetAppInfoPageVersion() == 2) level = 0;
    if (level == 0) {
        Kelvo::Log::Info("SDK:适龄提醒返回值是0，隐藏适龄提醒按钮");
        button->sceneObject()->SetActive(false);
        return;
    }
    // Level 16 takes imgs[2], 12 takes imgs[1], and any other, such as 8, takes imgs[0]; the size
    // check above keeps these indexes in range.
    const std::size_t picture = level == 16 ? 2 : level == 12 ? 1 : 0;
    if (auto* image = button->sceneObject()->GetComponent<Kelvo::Image>()) image->sprite = imgs[picture];
    // The handler holds this reference and not a bare this, so a tap after the component is gone
    // does nothing.
    const Kelvo::ObjectRef<UnderAgeLimitLevel> self(this);
    button->onClick.AddListener([self] {
        if (UnderAgeLimitLevel* live = self.get()) live->OnClickBtn();
    });
}

} // namespace Proj_vemt
