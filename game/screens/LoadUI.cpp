#include "game/screens/LoadUI.h"

#include "framework/module/GameFrameEntry.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/tween/UITweens.h"
#include "game/boardview/ParInistance.h"
#include "game/screens/HomeUI.h"
#include "game/screens/MainUI.h"
#include "game/screens/ScreenArt.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/utility/UtilityHelper.h"
#include "ui/framework/UIModule.h"

#include <algorithm>
#include <utility>

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;
using Framework::UIModule;

LoadUI::LoadUI() {
    UINode = Framework::EUINode::UIStory;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void LoadUI::InitializeComponent() {
    // The first screen of a start: its atlas is not in yet, and a frame of
    // blank images would show. It stays see-through until its art is on.
    auto* veil = gameObject->GetOrAddComponent<Kelvo::CanvasGroup>();
    veil->alpha = 0;
    std::weak_ptr<BaseUI> self = weak_from_this();
    ScreenArt::Apply(gameObject.get(), [self, veil = Kelvo::ObjectRef<Kelvo::CanvasGroup>(veil)] {
        if (Kelvo::CanvasGroup* live = veil.get()) live->alpha = 1;
        if (auto screen = std::static_pointer_cast<LoadUI>(self.lock())) screen->ArtIsOn();
    });
    progress = Get<Kelvo::Image>("progress");
}

void LoadUI::WhenShown(std::function<void()> next) {
    if (artOn_) next();
    else whenShown_.push_back(std::move(next));
}

void LoadUI::ArtIsOn() {
    artOn_ = true;
    for (auto& next : std::exchange(whenShown_, {})) next();
}

void LoadUI::SetUp() {
    if (!progress) {
        StartEntry();
        return;
    }
    // The bar always takes its two seconds, and a slower load longer.
    std::weak_ptr<BaseUI> self = weak_from_this();
    fillTween = Kelvo::UITweens::DOFillAmount(*progress, 1.0f, fillTime);
    fillTween->OnUpdate([self] {
        if (auto screen = std::static_pointer_cast<LoadUI>(self.lock())) screen->HoldToLoad();
    });
    fillTween->OnComplete([self] {
        auto screen = std::static_pointer_cast<LoadUI>(self.lock());
        if (!screen) return;
        if (!screen->load_ || screen->load_->done()) screen->StartEntry();
        else screen->progress->StartRoutine(WaitForLoad(self));
    });
}

void LoadUI::HoldToLoad() {
    if (progress && load_) progress->fillAmount = std::min(progress->fillAmount, load_->value());
}

Kelvo::Routine LoadUI::WaitForLoad(std::weak_ptr<BaseUI> self) {
    while (true) {
        auto screen = std::static_pointer_cast<LoadUI>(self.lock());
        if (!screen || !screen->progress) co_return;
        screen->progress->fillAmount = screen->load_->value();
        if (screen->load_->done()) {
            screen->StartEntry();
            co_return;
        }
        screen.reset(); // the screen may close while the routine waits
        co_await Kelvo::WaitFrame();
    }
}

void LoadUI::StartEntry() {
    // The board stays hidden behind the home screen until it closes.
    if (ParInistance* scene = ParInistance::Instance()) scene->SetActive(false);
    auto& ui = UtilityHelper::UIModule();
    std::weak_ptr<BaseUI> self = weak_from_this();
    auto home = ui.Show<HomeUI>();
    if (!home) return;
    home->Await([self, home = std::weak_ptr<HomeUI>(home)] {
        auto live = home.lock();
        if (!live || !live->gameObject) return; // the home screen failed: the sequence ends
        auto hud = UtilityHelper::UIModule().Show<MainUI>();
        if (!hud) return;
        hud->Await([self, hud = std::weak_ptr<MainUI>(hud)] {
            auto liveHud = hud.lock();
            if (!liveHud || !liveHud->gameObject) return;
            if (auto screen = self.lock()) screen->CloseSelf();
            AudioCtrl::Instance().PlayMusic(AudioDefine::bgMusic);
        });
    });
}

void LoadUI::Dispose() {
    // Closed before its art came: what waited for it goes on all the same.
    for (auto& next : std::exchange(whenShown_, {})) next();
    if (fillTween && fillTween->IsActive()) fillTween->Kill(false);
    fillTween.reset();
    BaseUI::Dispose();
    progress = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
