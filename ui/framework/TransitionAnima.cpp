/*
 * Fades a full-screen black image in and out on a canvas it builds on demand. I() hands out the
 * live view, Hide and Show record the requested direction in curType_ and pass the work to
 * PlayFade, and PlayFade runs a colour tween that calls back when it completes. curType_ is
 * static, so it outlives a view and is reset whenever a new one is built.
 */
#include "ui/framework/TransitionAnima.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/tween/UITweens.h"

namespace Framework {

TransitionAnima& TransitionAnima::I() {
    if (TransitionAnima* live = instance.get(); !live || live->destroyRequested()) CreateView();
    return *instance;
}

void TransitionAnima::CreateView() {
    Kelvo::SceneObject* root = Kelvo::SceneObject::Create("TransitionAnimaView");
    Kelvo::Object::DontDestroyOnLoad(root);
    root->AddComponent<Kelvo::RectTransform>();
    auto* canvas = root->AddComponent<Kelvo::Canvas>();
    canvas->renderMode = Kelvo::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 9999;
    instance = root->AddComponent<TransitionAnima>();
    // A new view starts transparent with no direction, so the first Hide or Show after a rebuild
    // really fades.
    curType_ = TransitionAnimaType::None;

    Kelvo::SceneObject* image = Kelvo::SceneObject::Create("imgObj", root->transform());
    image->SetActive(false);
    image->transform()->setLocalScale(glm::vec3(1.0f));
    auto* rect = image->AddComponent<Kelvo::RectTransform>();
    rect->setAnchoredPosition({0, 0});
    rect->setSizeDelta({4000, 4000});
    image->AddComponent<Kelvo::GraphicRaycaster>();
    image->AddComponent<Kelvo::Image>()->color = Kelvo::Color(0, 0, 0, 0);
    image->SetActive(true);
}

void TransitionAnima::Hide(Action callback) {
    if (curType_ == TransitionAnimaType::Hide) {
        if (callback) callback();
        return;
    }
    curType_ = TransitionAnimaType::Hide;
    PlayFade(false, std::move(callback));
}

void TransitionAnima::Show(Action callback) {
    if (curType_ == TransitionAnimaType::Show) {
        if (callback) callback();
        return;
    }
    curType_ = TransitionAnimaType::Show;
    PlayFade(true, std::move(callback));
}

void TransitionAnima::PlayFade(bool isShow, Action callback) {
    auto* raycaster = GetComponentInChildren<Kelvo::GraphicRaycaster>(true);
    auto* image = GetComponentInChildren<Kelvo::Image>(true);
    // Without an image there is nothing to fade, but the callback still runs so that whoever waits
    // on it can go on.
    if (!image) {
        if (callback) callback();
        return;
    }
    if (raycaster) raycaster->setEnabled(true);
    image->setEnabled(true);
    // The start colour is forced: Show runs alpha 1 to 0, Hide 0 to 1, whatever the image showed
    // before.
    image->color = Kelvo::Color(0, 0, 0, isShow ? 1.0f : 0.0f);
    Kelvo::ObjectRef<Kelvo::GraphicRaycaster> raycasterRef(raycaster);
    Kelvo::ObjectRef<Kelvo::Image> imageRef(image);
    Kelvo::UITweens::DOColor(*image, Kelvo::Color(0, 0, 0, isShow ? 0.0f : 1.0f), FadeSeconds)
        ->SetUnscaled(true)
        ->OnComplete([callback = std::move(callback), isShow, raycasterRef, imageRef] {
            if (callback) callback();
            // After Hide both components stay enabled, which keeps the screen black and input
            // blocked until a Show finishes.
            if (!isShow) return;
            if (raycasterRef) raycasterRef->setEnabled(false);
            if (imageRef) imageRef->setEnabled(false);
        });
}

} // namespace Framework
