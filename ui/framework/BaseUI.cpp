/*
 * Connects a screen to the rest of the UI: sorting order and closing go through UIModule when
 * there is one, while visibility and load completion go out as messages.
 */
#include "ui/framework/BaseUI.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/UIRoutineRunner.h"

#include <memory>

namespace Framework {

int BaseUI::SortingOrder() const {
    if (UINode != EUINode::UIWindow) return 0;
    UIModule* module = GameFrameEntry::HaveModule<UIModule>();
    return module ? module->SortingOrderOf(windowIndex) : 0;
}

void BaseUI::Dispose() {
    UIObject::Dispose();
    _args.clear();
}

void BaseUI::SetVisible(bool visible) {
    UIObject::SetVisible(visible);
    MsgDispatcher::SendMessage(Framework::GlobalEventType::GF_VisibleUI, EventArgs{AnyValue(this), AnyValue(visible)});
}

void BaseUI::CloseSelf() {
    if (UIModule* module = GameFrameEntry::HaveModule<UIModule>()) module->CloseScreen(shared_from_this());
}

// Polls once per frame. The object is tested before the dispose flag, so a screen disposed without
// an object ends without sending the message.
Kelvo::Routine BaseUI::AwaitIEnumerator() {
    while (true) {
        if (gameObject) {
            MsgDispatcher::SendMessage(Framework::GlobalEventType::GF_LoadUIOver, EventArgs{AnyValue(this)});
            co_return;
        }
        if (m_isDispose) co_return;
        co_await Kelvo::WaitFrame();
    }
}

void BaseUI::Await(std::function<void()> done) {
    // The lambda captures nothing and takes the screen as a parameter, because parameters are
    // copied into the coroutine frame while captures would die with the lambda. self keeps the
    // screen alive until the wait ends; then also runs when the screen was disposed.
    auto wait = [](std::shared_ptr<BaseUI> self, std::function<void()> then) -> Kelvo::Routine {
        co_await UIRoutineRunner::Instance().StartRoutine(self->AwaitIEnumerator());
        if (then) then();
    };
    UIRoutineRunner::Instance().StartRoutine(wait(shared_from_this(), std::move(done)));
}

Kelvo::Routine BaseUI::OpenAnimCustomize() { co_return; }

Kelvo::Routine BaseUI::CloseAnimCustomize() { co_return; }

void BaseUI::ReportWrongArg(int index, const char* wanted) const {
    CLog::Error("界面[" + std::string(ClassName()) + "]的第" + std::to_string(index) + "个参数类型不是" + wanted);
}

} // namespace Framework
