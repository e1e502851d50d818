/*
 * Shows a title and a price, and passes the player's choice to a stored callback. Ask opens the
 * sheet and SetRequest fills it; both buttons and CloseAction then meet in Choose, which empties
 * answer_ so that the callback runs once per request.
 */
#include "game/screens/PaymentPromptUI.h"

#include "framework/module/GameFrameEntry.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/screens/ScreenArt.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

PaymentPromptUI::PaymentPromptUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
    EnableLoading = false;
    // A sheet closed by any road other than its buttons declines.
    CloseAction = [this] { Choose(false); };
}

void PaymentPromptUI::SetRequest(const std::string& title, const std::string& price, std::function<void(bool approved)> answer) {
    title_ = title;
    price_ = price;
    answer_ = std::move(answer);
    Refresh();
}

void PaymentPromptUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    if (auto* pay = Get<Kelvo::Button>("btn_pay")) Framework::UIExtension::AddClick(pay, [this] { Choose(true); });
    if (auto* cancel = Get<Kelvo::Button>("btn_cancel")) Framework::UIExtension::AddClick(cancel, [this] { Choose(false); });
}

void PaymentPromptUI::Refresh() {
    // The strings are already stored, so a request made before the scene object exists is kept for
    // a later Refresh.
    if (!gameObject) return;
    if (auto* title = Get<Kelvo::Text>("txt_title")) title->text = title_;
    if (auto* price = Get<Kelvo::Text>("txt_price")) price->text = price_;
}

void PaymentPromptUI::Choose(bool approved) {
    // Taken out of the member before the call: after Pay, CloseSelf can lead through CloseAction
    // back to Choose(false), which must find no callback left to decline with.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(approved);
    // When Choose was itself called by a closing sheet, CloseSelf must not run again.
    const auto state = State();
    if (state != Framework::UIState::Closing && state != Framework::UIState::Disposed && state != Framework::UIState::Closed) CloseSelf();
}

void PaymentPromptUI::Ask(const std::string& title, const std::string& price, std::function<void(bool approved)> answer) {
    auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>();
    auto sheet = ui ? ui->Show<PaymentPromptUI>() : nullptr;
    if (!sheet) {
        answer(false);
        return;
    }
    sheet->SetRequest(title, price, std::move(answer));
}

} // namespace Proj_vemt::UI::MainMenu
