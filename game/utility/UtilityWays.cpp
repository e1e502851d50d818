#include "game/utility/UtilityWays.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/tween/UITweens.h"
#include "sdk/bridge/SDKToolManager.h"

namespace UtilityMono {

std::int64_t UtilityWays::GetCurTimeSpan(bool useServerTime) {
    if (useServerTime)
        if (ZelSDK::SDKToolManager* tools = ZelSDK::SDKToolManager::Instance())
            if (const std::int64_t server = tools->GetServerTimeByServerTimeZone(); server > 0) return server;
    return Framework::TimeHelper::ToTimestampLong(Framework::TimeHelper::Now());
}

Framework::LocalDateTime UtilityWays::GetCurDataTime(bool useServerTime) {
    return Framework::TimeHelper::ToDateTimeMs(GetCurTimeSpan(useServerTime));
}

void UtilityWays::UI_scaleShow(Kelvo::SceneObject* obj, std::function<void()> onComplete, bool useTimeScale) {
    KillTween(scaleTween);
    if (!obj) return;
    obj->transform()->setLocalScale(glm::vec3(0.5f));
    Kelvo::ObjectRef<Kelvo::SceneObject> target(obj);
    scaleTween = Kelvo::UITweens::DOScale(*obj->transform(), 1.0f, 0.2f);
    scaleTween->SetUnscaled(!useTimeScale)
        ->OnStart([target] {
            if (Kelvo::SceneObject* shown = target.get(); shown && !shown->activeSelf()) shown->SetActive(true);
        })
        ->OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void UtilityWays::KillTween(Kelvo::TweenPtr& tween, bool complete) {
    if (tween && tween->IsActive()) {
        tween->Kill(complete);
        tween.reset();
    }
}

} // namespace UtilityMono
