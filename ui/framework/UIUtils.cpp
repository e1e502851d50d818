/*
 * Starts tweens for the open and close animations and gives objects a canvas sorted near the top
 * order. ObjectAnim only starts the tweens and then waits for their length, so whoever awaits it
 * continues at about the time they finish.
 */
#include "ui/framework/UIUtils.h"

#include "framework/log/CLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/tween/UITweens.h"
#include "ui/framework/UIModule.h"

namespace Framework {

float UIUtils::AnimDuration(EUIAnim anim) {
    switch (anim) {
    case EUIAnim::FadeOut: return 0.35f;
    case EUIAnim::ScaleOut: return 0.2f;
    default: return 0.5f;
    }
}

Kelvo::Routine UIUtils::ObjectAnim(Kelvo::ObjectRef<Kelvo::SceneObject> target, EUIAnim anim, float duration) {
    Kelvo::SceneObject* object = target.get();
    if (!object || anim == EUIAnim::None || anim == EUIAnim::Customize) co_return;
    switch (anim) {
    case EUIAnim::FadeIn:
    case EUIAnim::FadeOut: {
        const bool fadeIn = anim == EUIAnim::FadeIn;
        if (auto* group = object->GetComponent<Kelvo::CanvasGroup>()) {
            CLog::UILog("target[" + object->name() + "]找到了CanvasGroup，优先使用CanvasGroup控制UI渐隐");
            group->alpha = fadeIn ? 0.0f : 1.0f;
            Kelvo::UITweens::DOFade(*group, fadeIn ? 1.0f : 0.0f, duration);
            break;
        }
        auto graphics = object->GetComponentsInChildren<Kelvo::Graphic>(false);
        // Without a group each graphic fades by itself. Fading in ends at the alpha it has now, so
        // one at 0.5 runs from 0 to 0.5 and stays translucent.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Kelvo::Graphic& graphic = **it;
            if (fadeIn) Kelvo::UITweens::DOFade(graphic, graphic.color.a, duration)->From(0.0f);
            else Kelvo::UITweens::DOFade(graphic, 0.0f, duration);
        }
        break;
    }
    case EUIAnim::ScaleIn: {
        Kelvo::Transform& transform = *object->transform();
        // Read before the scale is zeroed on the next line; otherwise the tween would end at 0.
        const glm::vec3 end = transform.localScale();
        transform.setLocalScale(glm::vec3(0.0f));
        Kelvo::UITweens::DOScale(transform, end, duration)->SetEase(Kelvo::Ease::OutBack);
        break;
    }
    case EUIAnim::ScaleOut:
        Kelvo::UITweens::DOScale(*object->transform(), 0.0f, duration)->SetEase(Kelvo::Ease::InBack);
        break;
    default: break;
    }
    // The target is not touched after this wait, so it may be destroyed in the meantime.
    co_await Kelvo::WaitForSeconds(duration);
}

void UIUtils::SortAboveWindows(Kelvo::SceneObject& object, int marginBelowTop) {
    auto* canvas = object.GetOrAddComponent<Kelvo::Canvas>();
    canvas->overrideSorting = true;
    // A margin of 10 gives 32757. A negative margin would pass the top of the sorting range.
    canvas->sortingOrder = UIModule::MaxSortingOrder - marginBelowTop;
    canvas->setSortingLayerName(EUINodeName(EUINode::UIWindow));
    object.GetOrAddComponent<Kelvo::GraphicRaycaster>();
}

} // namespace Framework
