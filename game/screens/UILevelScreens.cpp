/*
 * Routes a screen request by name: a tip goes to its queue, another screen takes over the close
 * action once open.
 */
#include "game/screens/UILevelScreens.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "game/screens/TipUI.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIModule.h"

namespace Proj_vemt {

void UILevelScreens::Show(const std::string& uiName, const Framework::EventArgs& args, std::function<void()> closeAction) {
    // TipUI here is a name to compare with; the class is reached by its qualified name below.
    if (uiName == TipUI) {
        // A missing or non-string first argument still queues a tip, with empty text, so
        // closeAction keeps its turn.
        const std::string* text = !args.empty() ? args.front().TryGet<std::string>() : nullptr;
        UI::MainMenu::TipUI::ShowTip(text ? *text : std::string(), std::move(closeAction));
        return;
    }
    auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>();
    auto screen = ui ? ui->Open(UINameSpace, uiName, args) : nullptr;
    if (!screen) {
        Framework::CLog::Error("UILevelScreens: " + uiName + " did not open");
        if (closeAction) closeAction();
        return;
    }
    // An empty action leaves the screen's own CloseAction untouched.
    if (closeAction) screen->CloseAction = std::move(closeAction);
}

} // namespace Proj_vemt
