#pragma once
// PaymentPromptUI — the simulated phone's payment sheet: what is bought and
// its price, with Pay and Cancel. The store's answer callback gets the
// player's choice once; closing the sheet any other way declines.
//
//   PaymentPromptUI::Ask("5000 Gold", "USD 0.99", answer);
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>
#include <string>

namespace Kelvo {
class Text;
}

namespace Proj_vemt::UI::MainMenu {

class PaymentPromptUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", PaymentPromptUI)
    PaymentPromptUI();

    // Shows the sheet; without a UI the payment is declined at once.
    static void Ask(const std::string& title, const std::string& price, std::function<void(bool approved)> answer);
    // May come before the template has arrived; shown once it has.
    void SetRequest(const std::string& title, const std::string& price, std::function<void(bool approved)> answer);
    // Answers (if not answered yet) and closes.
    void Choose(bool approved);

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    std::string title_, price_;
    std::function<void(bool)> answer_;
};

inline const bool kPaymentPromptUIRegistered = Framework::UIScreenTable::Register<PaymentPromptUI>();

} // namespace Proj_vemt::UI::MainMenu
