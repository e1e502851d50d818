#include "game/screens/TipUI.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/tween/UITweens.h"
#include "game/screens/ScreenArt.h"
#include "game/utility/UtilityHelper.h"
#include "ui/framework/ModuleLifeQueues.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/UIUtils.h"

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;
using Framework::UIModule;

TipUI::TipUI() {
    UINode = Framework::EUINode::UIMessage;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

// ---- the queue ---------------------------------------------------------------------------

std::deque<TipUI::PendingTip>& TipUI::Pending() {
    static std::deque<PendingTip> pending;
    return pending;
}

// The queue lives as long as the UI module: at its shutdown the waiting
// tips are dropped and each caller is told once, as a tip's close tells it.
const bool kPendingClearedAtShutdown = Framework::ModuleLifeQueues::Register([] { TipUI::DropPending(); });

std::size_t TipUI::PendingCount() { return Pending().size(); }

void TipUI::ClearPending() { Pending().clear(); }

void TipUI::DropPending() {
    std::deque<PendingTip> dropped;
    dropped.swap(Pending());
    for (PendingTip& tip : dropped)
        if (tip.onClosed) tip.onClosed();
}

void TipUI::ShowTip(std::string text, std::function<void()> onClosed) {
    Pending().push_back({std::move(text), std::move(onClosed)});
    ShowNext();
}

void TipUI::ShowNext() {
    auto& module = UtilityHelper::UIModule();
    if (Pending().empty() || module.GetUI<TipUI>()) return;
    PendingTip next = std::move(Pending().front());
    Pending().pop_front();
    if (auto tip = module.Show<TipUI>({next.text})) {
        tip->CloseAction = std::move(next.onClosed);
    } else if (next.onClosed) {
        next.onClosed(); // refused at once: the caller's flow still goes on
    }
}

// ---- the screen ----------------------------------------------------------------------------

void TipUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    // Window screens sort on their own canvases; a tip must show over any of them.
    Framework::UIUtils::SortAboveWindows(*gameObject, kMarginBelowTop);
    content = GetArg<std::string>(0);
    if (auto* text = Get<Kelvo::Text>("texTipContent")) text->text = content;
}

void TipUI::OpenLater() {
    BaseUI::OpenLater();
    UI_FadeOutShow();
}

void TipUI::UI_FadeOutShow() {
    if (fadeSequence && fadeSequence->IsActive()) fadeSequence->Kill(false);
    fadeSequence.reset();
    auto* box = Get<Kelvo::RectTransform>("obj");
    auto* group = box ? box->sceneObject()->GetComponent<Kelvo::CanvasGroup>() : nullptr;

    auto sequence = Kelvo::Sequence::Create();
    sequence->Pause();
    if (box) sequence->Join(Kelvo::UITweens::DOAnchorPos(*box, {0, 0}, slideTime));
    if (group) sequence->Join(Kelvo::UITweens::DOFade(*group, 1.0f, slideTime));
    sequence->AppendInterval(holdTime);
    if (group) sequence->Append(Kelvo::UITweens::DOFade(*group, 0.0f, slideTime));
    if (box) sequence->Join(Kelvo::UITweens::DOAnchorPos(*box, {0, riseHeight}, slideTime));
    if (!group && !box) sequence->AppendInterval(slideTime); // still ends on time
    std::weak_ptr<BaseUI> self = weak_from_this();
    sequence->OnComplete([self] {
        if (auto screen = self.lock()) screen->CloseSelf();
    });
    fadeSequence = sequence;
    sequence->Play();
}

void TipUI::CloseBefore() {
    BaseUI::CloseBefore();
    if (fadeSequence && fadeSequence->IsActive()) fadeSequence->Kill(false);
    fadeSequence.reset();
    // This tip has left the registry: the next one may come.
    ShowNext();
}

void TipUI::Dispose() {
    BaseUI::Dispose();
    // A tip closed before it was set up skips CloseBefore; the queue still
    // moves on.
    ShowNext();
}

} // namespace Proj_vemt::UI::MainMenu
