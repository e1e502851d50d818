/*
 * Scales a panel with tweens and hands the caller's next step to the tween's completion, so
 * closing waits until the shrinking is over.
 */
#include "game/screens/PanelPop.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/tween/UITweens.h"
#include "ui/framework/BaseUI.h"

namespace Proj_vemt::UI::MainMenu {

Kelvo::TweenPtr PanelPop::In(Kelvo::SceneObject* panel, std::function<void()> done) {
    if (!panel) return nullptr;
    Kelvo::Transform& transform = *panel->transform();
    // Set before the tween is made, so the growth starts from half size whatever scale the panel
    // had.
    transform.setLocalScale(glm::vec3(0.5f));
    auto tween = Kelvo::UITweens::DOScale(transform, 1.0f, popInTime);
    tween->SetEase(Kelvo::Ease::OutBack);
    if (done) tween->OnComplete(std::move(done));
    return tween;
}

Kelvo::TweenPtr PanelPop::Out(Kelvo::SceneObject* panel, std::function<void()> done) {
    if (!panel) {
        if (done) done();
        return nullptr;
    }
    auto tween = Kelvo::UITweens::DOScale(*panel->transform(), 0.0f, popOutTime);
    tween->SetEase(Kelvo::Ease::InBack);
    if (done) tween->OnComplete(std::move(done));
    return tween;
}

Kelvo::TweenPtr PanelPop::OutAndClose(Framework::BaseUI& screen, Kelvo::SceneObject* panel) {
    // The completion holds a weak reference, so a running tween neither keeps the screen alive nor
    // calls into one already destroyed.
    std::weak_ptr<Framework::BaseUI> self = screen.weak_from_this();
    return Out(panel, [self] {
        if (auto live = self.lock()) live->CloseSelf();
    });
}

} // namespace Proj_vemt::UI::MainMenu
